// Which scenario names a file in the Scenarios folder can carry.
#pragma once

#include <string_view>

namespace alm::scenarios {

// Whether the name followed by ".scn" is a legal Windows file name: not empty, none of the characters
// Windows refuses in names (so no folder or drive either), and no reserved device name in any of its
// forms (CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9 and the superscript-digit ones, also before
// an extension or blanks, in any case).
bool IsValidScenarioName(std::string_view name);

}  // namespace alm::scenarios
