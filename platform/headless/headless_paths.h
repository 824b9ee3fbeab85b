// Windows path rules as the file functions apply them: the drive, the components, the names Windows
// refuses, and FindFirstFile's wildcards.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace alm::headless {

struct WindowsPath {
  char drive = 'C';                     // upper case
  std::vector<std::string> components;  // folders, then the final name; empty for the drive itself
};

// Splits and checks a full path ("C:\Sims\a.flt", either slash), with "." and ".." resolved;
// nothing when Windows would refuse it.
std::optional<WindowsPath> ParseWindowsPath(std::string_view path);
// As ParseWindowsPath, but the last component may hold the wildcards '*' and '?'.
std::optional<WindowsPath> ParseWindowsPattern(std::string_view pattern);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// '*' matches any run of characters, '?' exactly one, letters without regard to case; a ".*" at
// the end may also match nothing, as FindFirstFile's "*.*" lists names without a dot.
bool MatchesPattern(std::string_view name, std::string_view pattern);
// CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM0 to COM9 and LPT0 to LPT9, COM and LPT with the
// superscript digits one, two and three, also with an extension ("nul.txt").
bool IsReservedDeviceName(std::string_view component);

}  // namespace alm::headless
