#include "common/ini_text.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <deque>
#include <unordered_map>
#include <utility>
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

// The name of a key line (before its first '=', blanks removed); nothing for a line without '='.
std::optional<std::string_view> KeyName(std::string_view body) {
  std::size_t eq = body.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return Trim(body.substr(0, eq));
}

bool IsKeyLine(std::string_view body, std::string_view key) {
  auto name = KeyName(body);
  return name && EqualIgnoringCase(*name, key);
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

// The text of a key line, or of a section line between its brackets.
std::string Joined(std::string_view a, std::string_view b, std::string_view c) {
  std::string out;
  out.reserve(a.size() + b.size() + c.size());
  out.append(a).append(b).append(c);
  return out;
}

std::string Lower(std::string_view s) {
  std::string lower(s);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The settings of SetIniValues made on the text's lines as they were split once. Each setting does
// what SetIniValue does to the text as it stands; the lines it adds are kept apart and joined in at
// the end, so that none of them moves the text's own lines.
class Settings {
 public:
  explicit Settings(std::string_view text)
      : lines_(SplitLines(text)), original_(lines_.size()), newline_(DominantLineEnd(lines_)), gone_(original_) {
    for (std::size_t i = 0; i < original_; ++i) {
      auto name = SectionName(lines_[i].body);
      if (!name) continue;
      if (!sections_.empty()) sections_.back().end = i;
      addSection(*name, i, original_, false);
    }
  }

  void set(const IniSetting& setting) {
    const std::string value = OneLine(setting.value);
    const auto found = sectionIndex_.find(Lower(setting.section));
    if (found == sectionIndex_.end()) {
      appendSection(setting.section, Joined(setting.key, "=", value));
      return;
    }
    Section& section = sections_[found->second];
    scan(section);
    const auto key = section.keys.find(Lower(setting.key));
    if (key != section.keys.end()) {
      Line& line = lines_[key->second];
      line.body = keep(Joined(*KeyName(line.body), "=", value));
      return;
    }
    addKey(section, Joined(setting.key, "=", value));
  }

  std::string text() const {
    std::vector<std::pair<std::size_t, const Section*>> anchored;
    for (const Section& section : sections_) {
      if (!section.added && !section.lines.empty()) anchored.emplace_back(section.anchor, &section);
    }
    std::sort(anchored.begin(), anchored.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string out;
    auto next = anchored.begin();
    for (std::size_t i = 0; i < original_; ++i) {
      if (!gone_[i]) append(out, i);
      for (; next != anchored.end() && next->first == i; ++next) {
        for (std::size_t line : next->second->lines) append(out, line);
      }
    }
    for (const Section& section : sections_) {
      if (!section.added) continue;
      append(out, section.header);
      for (std::size_t line : section.lines) append(out, line);
    }
    return out;
  }

 private:
  struct Section {
    std::size_t header = 0;
    std::size_t end = 0;  // one past its last line of the text
    bool added = false;   // appended at the end by a setting
    bool scanned = false;
    std::size_t anchor = 0;  // the line after which new keys go: its last non-blank line of the text
    std::size_t next = 0;    // the first line of the text after the anchor that is still there
    std::vector<std::size_t> lines;  // the lines the settings added to it, in their order
    std::unordered_map<std::string, std::size_t> keys;  // the first line of each key
  };

  std::string_view keep(std::string body) { return bodies_.emplace_back(std::move(body)); }

  std::size_t addLine(std::string body, std::string_view end) {
    lines_.push_back({keep(std::move(body)), end});
    return lines_.size() - 1;
  }

  void addSection(std::string_view name, std::size_t header, std::size_t end, bool added) {
    Section& section = sections_.emplace_back();
    section.header = header;
    section.end = end;
    section.added = added;
    section.scanned = added;
    sectionIndex_.try_emplace(Lower(name), sections_.size() - 1);
  }

  void scan(Section& section) {
    if (section.scanned) return;
    section.scanned = true;
    section.anchor = section.header;
    for (std::size_t i = section.header + 1; i < section.end; ++i) {
      const std::string_view body = lines_[i].body;
      if (auto name = KeyName(body)) section.keys.try_emplace(Lower(*name), i);
      if (!Trim(body).empty()) section.anchor = i;
    }
    section.next = section.anchor + 1;
  }

  void remember(Section& section, std::size_t line) {
    section.lines.push_back(line);
    if (auto name = KeyName(lines_[line].body)) section.keys.try_emplace(Lower(*name), line);
  }

  void addKey(Section& section, std::string keyLine) {
    if (section.added) {
      remember(section, addLine(std::move(keyLine), newline_));
      return;
    }
    Line& anchor = lines_[section.anchor];
    if (anchor.end.empty()) anchor.end = newline_;
    std::string_view end = newline_;
    // A carriage return written before a blank line that ends in a line feed joins it into one line
    // break, and the blank line is gone from then on.
    if (newline_ == "\r" && section.next < original_ && lines_[section.next].body.empty() &&
        lines_[section.next].end == "\n") {
      gone_[section.next++] = true;
      end = "\r\n";
    }
    remember(section, addLine(std::move(keyLine), end));
  }

  void appendSection(std::string_view name, std::string keyLine) {
    if (original_ > 0 && lines_[original_ - 1].end.empty()) lines_[original_ - 1].end = newline_;
    const std::size_t header = addLine(Joined("[", name, "]"), newline_);
    addSection(*SectionName(lines_[header].body), header, header + 1, true);
    remember(sections_.back(), addLine(std::move(keyLine), newline_));
  }

  void append(std::string& out, std::size_t line) const {
    out.append(lines_[line].body);
    out.append(lines_[line].end);
  }

  std::vector<Line> lines_;  // the text's lines, then the lines the settings add
  std::size_t original_;
  std::string_view newline_;
  std::vector<bool> gone_;
  std::deque<std::string> bodies_;
  std::vector<Section> sections_;  // in the order of the text
  std::unordered_map<std::string, std::size_t> sectionIndex_;  // the first section of each name
};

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

std::string SetIniValues(std::string_view text, std::span<const IniSetting> settings) {
  Settings edit(text);
  for (const IniSetting& setting : settings) edit.set(setting);
  return edit.text();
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
