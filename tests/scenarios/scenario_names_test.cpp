// A scenario name is good when the file it is saved under, the name followed by ".scn", is a legal
// Windows file name: Windows' reserved device names in every form, and nothing more, are refused.
#include "scenarios/scenario_names.h"

#include <gtest/gtest.h>

#include <string>

namespace alm::scenarios {
namespace {

struct NameCase {
  std::string name;
  bool valid;
};

TEST(ScenarioNames, TheWindowsRulesForTheSavedFileName) {
  const NameCase cases[] = {
      {"Morning Hop", true},
      {"Trip.", true},         // saved as "Trip..scn"
      {"Trip ", true},         // saved as "Trip .scn"
      {"...", true},
      {" leading blank", true},
      {"CONSOLE", true},
      {"COM10", true},
      {"LPT", true},
      {"xCON", true},
      {"", false},
      {"CON", false},
      {"con", false},
      {"Prn", false},
      {"AUX", false},
      {"NUL", false},
      {"CON.txt", false},      // saved as "CON.txt.scn", which still names the device
      {"CON .x", false},       // blanks before the extension do not count
      {"nul   ", false},
      {"COM0", false},
      {"COM1", false},
      {"com9", false},
      {"LPT0", false},
      {"lpt5.old", false},
      {"COM\xB9", false},      // the superscript digits one, two and three of Windows-1252
      {"COM\xB2", false},
      {"LPT\xB3", false},
      {"COM\xB4", true},       // an acute accent is no digit
      {"CONIN$", false},
      {"CONOUT$", false},
      {"a/b", false},
      {"a\\b", false},
      {"C:evil", false},
      {"what?", false},
      {"star*", false},
      {"pipe|", false},
      {"quote\"", false},
      {"<angle>", false},
      {"tab\there", false},
      {std::string("nul\0byte", 8), false},
  };
  for (const NameCase& c : cases) EXPECT_EQ(IsValidScenarioName(c.name), c.valid) << '"' << c.name << '"';
}

}  // namespace
}  // namespace alm::scenarios
