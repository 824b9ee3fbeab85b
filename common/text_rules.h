// Small text rules the program applies in several places: INI-style trimming and case folding in
// the ANSI code page's ASCII range.
#pragma once

#include <string>
#include <string_view>

namespace alm::common {

// Blanks (spaces and tabs) removed from both ends.
std::string TrimBlanks(std::string_view s);
std::string ToLower(std::string_view s);
std::string ToUpper(std::string_view s);

}  // namespace alm::common
