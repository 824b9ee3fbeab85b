#include "platform/headless/headless_paths.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace alm::headless {
namespace {

// The longest path the ANSI file functions take, without the terminating zero.
constexpr std::size_t kMaxPathLength = 259;
constexpr std::size_t kMaxComponentLength = 255;
constexpr std::string_view kForbiddenInNames = "<>:\"|?*";
constexpr std::string_view kWildcards = "*?";
constexpr std::array<std::string_view, 6> kDeviceNames = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
constexpr std::array<std::string_view, 2> kNumberedDevices = {"COM", "LPT"};
// The digits of a numbered device: 0 to 9 and the superscript one, two and three of the ANSI code
// page (Windows-1252), which Windows also reads as digits.
constexpr std::string_view kDeviceDigits = "0123456789\xB9\xB2\xB3";

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasForbiddenCharacter(std::string_view name, bool wildcardsAllowed) {
  return std::any_of(name.begin(), name.end(), [&](char c) {
    if (static_cast<unsigned char>(c) < 32) return true;
    if (wildcardsAllowed && kWildcards.find(c) != std::string_view::npos) return false;
    return kForbiddenInNames.find(c) != std::string_view::npos;
  });
}

// Windows drops trailing dots and blanks from every name ("a.flt." is "a.flt").
std::string_view StripTrailingDotsAndBlanks(std::string_view name) {
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.remove_suffix(1);
  return name;
}

std::vector<std::string_view> SplitComponents(std::string_view rest) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= rest.size(); ++i) {
    if (i == rest.size() || IsSeparator(rest[i])) {
      parts.push_back(rest.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// Adds one checked component; false when Windows refuses it. "" and "." add nothing; ".." takes
// the last component away, as Windows resolves it in the text of the path before it looks at the
// disk (so through folders that do not exist, and never above the drive).
bool AddComponent(std::string_view raw, bool wildcardsAllowed, WindowsPath& path) {
  if (raw.empty() || raw == ".") return true;
  if (raw == "..") {
    if (!path.components.empty()) path.components.pop_back();
    return true;
  }
  const std::string_view name = wildcardsAllowed ? raw : StripTrailingDotsAndBlanks(raw);
  if (name.empty() || name.size() > kMaxComponentLength) return false;
  if (HasForbiddenCharacter(name, wildcardsAllowed) || IsReservedDeviceName(name)) return false;
  path.components.emplace_back(name);
  return true;
}

std::optional<WindowsPath> Parse(std::string_view text, bool patternLast) {
  if (text.size() < 2 || text.size() > kMaxPathLength) return std::nullopt;
  if (!std::isalpha(static_cast<unsigned char>(text[0])) || text[1] != ':') return std::nullopt;
  const std::string_view rest = text.substr(2);
  if (!rest.empty() && !IsSeparator(rest.front())) return std::nullopt;  // "C:foo" is drive-relative
  WindowsPath path;
  path.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  const std::vector<std::string_view> parts = SplitComponents(rest);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    if (!AddComponent(parts[i], patternLast && last, path)) return std::nullopt;
  }
  return path;
}

}  // namespace

std::optional<WindowsPath> ParseWindowsPath(std::string_view path) { return Parse(path, false); }

std::optional<WindowsPath> ParseWindowsPattern(std::string_view pattern) {
  // FindFirstFile refuses a pattern that ends in a separator.
  if (pattern.empty() || IsSeparator(pattern.back())) return std::nullopt;
  auto parsed = Parse(pattern, true);
  if (!parsed || parsed->components.empty()) return std::nullopt;
  return parsed;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

namespace {

bool MatchesWildcards(std::string_view name, std::string_view pattern) {
  // Greedy match with one back-track point, the usual linear wildcard walk.
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t starAt = std::string_view::npos;
  std::size_t resumeAt = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      resumeAt = n;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

// FindFirstFile keeps the old DOS rule that a pattern's ".*" at the end also stands for no
// extension at all: "*.*" lists every name, "abc.*" lists "abc".
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  constexpr std::string_view kAnyExtension = ".*";
  if (MatchesWildcards(name, pattern)) return true;
  return pattern.ends_with(kAnyExtension) &&
         MatchesWildcards(name, pattern.substr(0, pattern.size() - kAnyExtension.size()));
}

bool IsReservedDeviceName(std::string_view component) {
  std::string_view base = component.substr(0, component.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  for (std::string_view device : kDeviceNames) {
    if (EqualsIgnoringCase(base, device)) return true;
  }
  if (base.size() != 4 || kDeviceDigits.find(base[3]) == std::string_view::npos) return false;
  return std::any_of(kNumberedDevices.begin(), kNumberedDevices.end(),
                     [&](std::string_view prefix) { return EqualsIgnoringCase(base.substr(0, 3), prefix); });
}

}  // namespace alm::headless
