// The runway list's texts: the designator with its fill and the ILS frequency to 7 significant
// digits, with the user's decimal separator.
#include "quickflight/base/runway_list.h"

#include <gtest/gtest.h>

#include <string>

namespace alm::quickflight {
namespace {

TEST(FrequencyText, HasSevenSignificantDigitsWithoutTrailingZeros) {
  struct Case {
    float megahertz;
    const char* separator;
    const char* text;
  };
  for (const Case& c : {Case{110.3f, ".", "110.3"}, Case{111.0f, ".", "111"}, Case{108.15f, ".", "108.15"},
                        Case{109.55f, ",", "109,55"}, Case{117.9999f, ".", "117.9999"}, Case{0.5f, ".", "0.5"},
                        Case{1234567.0f, ".", "1234567"}, Case{12345678.0f, ".", "1.234568E+07"},
                        Case{110.3f, "", "1103"}}) {
    EXPECT_EQ(FrequencyText(c.megahertz, c.separator), c.text) << c.megahertz;
  }
}

TEST(RunwayItemText, NamesTheEndWithItsFillAndItsIlsWhenItHasOne) {
  RunwayRecord end;
  const std::string designator = "04L  ";
  std::copy(designator.begin(), designator.end(), end.designator.begin());
  EXPECT_EQ(RunwayItemText(end, "."), "Rwy - 04L  ");
  end.ilsFrequency = -1;
  EXPECT_EQ(RunwayItemText(end, "."), "Rwy - 04L  ");
  end.ilsFrequency = 110.3f;
  EXPECT_EQ(RunwayItemText(end, "."), "Rwy - 04L   ILS - 110.3");
  EXPECT_EQ(DesignatorOfItem(RunwayItemText(end, ".")), designator);
  EXPECT_EQ(DesignatorOfItem("Rwy -"), "");
}

TEST(IlsCourse, IsTheTrueHeadingLessTheVariationWithinACircle) {
  struct Case {
    float trueHeading;
    float variation;
    float course;
  };
  for (const Case& c : {Case{40, 350, 50}, Case{40, 10, 30}, Case{5, 10, 355}, Case{10, 10, 0}}) {
    RunwayRecord end;
    end.trueHeading = c.trueHeading;
    end.magVariation = c.variation;
    EXPECT_EQ(IlsCourseOf(end), c.course) << c.trueHeading << " " << c.variation;
  }
}

}  // namespace
}  // namespace alm::quickflight
