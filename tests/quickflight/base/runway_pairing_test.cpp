// Which runway ends the map joins with a line.
#include "quickflight/base/runway_pairing.h"

#include <gtest/gtest.h>

namespace alm::quickflight {
namespace {

// Ends pair when their numbers are 18 apart with sides swapped, L with R, C with C and none with
// none, a leading zero optional; slash forms pair with the opposite compass point. Equal ends, W
// or H marked ends, blanks and NULs never pair.
TEST(RunwayPairing, ReciprocalEndsByNumberSideAndDirection) {
  const struct {
    const char* from;
    const char* to;
    bool pairs;
  } cases[] = {
      {"09L  ", "27R  ", true},  {"09L  ", "27L  ", false}, {"27R  ", "09L  ", true},  {"18C  ", "36C  ", true},
      {"36C  ", "18C  ", true},  {"04   ", "22   ", true},  {"04   ", "22L  ", false}, {"9    ", "27   ", true},
      {"9 R  ", "27L  ", true},  {"27L  ", "09R  ", true},  {"18   ", "36   ", true},  {"01   ", "19   ", true},
      {"09   ", "09   ", false}, {"09W  ", "27W  ", false}, {"N/   ", "S/   ", true},  {"S/   ", "N/   ", true},
      {"E/W  ", "W/E  ", true},  {"NW/  ", "SE/  ", true},  {"SE/  ", "NW/  ", true},  {"SW/  ", "NE/  ", true},
      {"NE/  ", "SW/  ", true},  {"N/   ", "NE/  ", false}, {"NW/  ", "S/   ", false}, {"09L  ", "N/   ", false},
      {"N/   ", "09L  ", false}, {"H09  ", "H27  ", false}, {"     ", "     ", false},
      {std::string_view("\0\0\0\0\0", 5).data(), "18   ", false},
  };
  // Both ends are read as exactly five characters, so the NUL case keeps its length.
  for (const auto& c : cases) {
    EXPECT_EQ(IsReciprocalEnd(std::string_view(c.from, 5), std::string_view(c.to, 5)), c.pairs)
        << "'" << c.from << "' and '" << c.to << "'";
  }
}

}  // namespace
}  // namespace alm::quickflight
