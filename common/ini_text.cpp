#include "common/ini_text.h"

#include <cctype>
#include <climits>
#include <vector>

namespace alm::common {
namespace {

struct Line {
  std::string_view body;  // without its line break
  std::string_view end;   // "\r\n", "\n", "\r" or empty for the last line
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t stop = text.find_first_of("\r\n", start);
    if (stop == std::string_view::npos) {
      lines.push_back({text.substr(start), {}});
      break;
    }
    std::size_t endLength = (text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n') ? 2 : 1;
    lines.push_back({text.substr(start, stop - start), text.substr(stop, endLength)});
    start = stop + endLength;
  }
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The name of a section line, or nothing when the line is no section line.
std::optional<std::string_view> SectionName(std::string_view body) {
  std::string_view t = Trim(body);
  if (t.empty() || t.front() != '[') return std::nullopt;
  std::size_t close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

bool IsKeyLine(std::string_view body, std::string_view key) {
  std::size_t eq = body.find('=');
  return eq != std::string_view::npos && EqualIgnoringCase(Trim(body.substr(0, eq)), key);
}

// A section's header line and the end of its lines (the next header or the end of the text).
struct SectionSpan {
  std::size_t header = 0;
  std::size_t end = 0;  // one past the section's last line
};

std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto name = SectionName(lines[i].body);
    if (!name || !EqualIgnoringCase(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !SectionName(lines[end].body)) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

std::string_view DominantLineEnd(const std::vector<Line>& lines) {
  for (const Line& l : lines) {
    if (!l.end.empty()) return l.end;
  }
  return "\r\n";
}

std::string Join(const std::vector<Line>& lines, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    out.append(lines[i].body);
    out.append(lines[i].end);
  }
  return out;
}

// A line break inside a value would end the key's line and let the rest of the value stand as
// lines of their own, even as a section header; in INI form a value is one line.
std::string OneLine(std::string_view value) {
  std::string line(value);
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}

}  // namespace

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section, std::string_view key) {
  const std::vector<Line> lines = SplitLines(text);
  auto span = FindSection(lines, section);
  if (!span) return std::nullopt;
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    if (!IsKeyLine(lines[i].body, key)) continue;
    std::string_view body = lines[i].body;
    return std::string(Trim(body.substr(body.find('=') + 1)));
  }
  return std::nullopt;
}

std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view rawValue) {
  const std::string value = OneLine(rawValue);
  const std::vector<Line> lines = SplitLines(text);
  const std::string_view newline = DominantLineEnd(lines);
  std::string keyLine = std::string(key) + "=" + value;

  auto span = FindSection(lines, section);
  if (!span) {
    std::string out(text);
    if (!out.empty() && out.back() != '\n' && out.back() != '\r') out.append(newline);
    out.append("[").append(section).append("]");
    out.append(newline);
    out += keyLine;
    out.append(newline);
    return out;
  }

  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    if (!IsKeyLine(lines[i].body, key)) continue;
    std::string_view body = lines[i].body;
    std::string replaced = std::string(Trim(body.substr(0, body.find('=')))) + "=" + value;
    return Join(lines, 0, i) + replaced + std::string(lines[i].end) + Join(lines, i + 1, lines.size());
  }

  // A new key goes after the section's last non-blank line, before any blank lines that part it from
  // the next section.
  std::size_t insertAfter = span->header;
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    if (!Trim(lines[i].body).empty()) insertAfter = i;
  }
  std::string out = Join(lines, 0, insertAfter);
  out.append(lines[insertAfter].body);
  out.append(lines[insertAfter].end.empty() ? newline : lines[insertAfter].end);
  out += keyLine;
  out.append(newline);
  out += Join(lines, insertAfter + 1, lines.size());
  return out;
}

std::string WithoutQuotePair(std::string_view value) {
  const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
  return std::string(quoted ? value.substr(1, value.size() - 2) : value);
}

int ParseLeadingInt(std::string_view value) {
  value = Trim(value);
  bool negative = false;
  if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
    negative = value.front() == '-';
    value.remove_prefix(1);
  }
  long long n = 0;
  for (char c : value) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    n = n * 10 + (c - '0');
    if (n > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) n = -n;
  if (n > INT_MAX) return INT_MAX;
  if (n < INT_MIN) return INT_MIN;
  return static_cast<int>(n);
}

}  // namespace alm::common
