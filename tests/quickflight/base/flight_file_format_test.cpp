#include "quickflight/base/flight_file_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace alm::quickflight {
namespace {

TEST(FormatZeros, RoundsPadsAndKeepsLargerNumbers) {
  struct Case {
    double value;
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {110.3f, "000.00", "110.30"},       // from the single's stored value
      {3000, "00000", "03000"},
      {433, "000000.00", "000433.00"},
      {274.6f, "000", "275"},
      {5, "000", "005"},
      {123456, "000", "123456"},           // larger numbers keep their digits
      {123456.789, "00.0000", "123456.7890"},
      {-12.345, "000.00", "-012.35"},      // 12.345 is stored just above its half
      {-3000, "00000", "-03000"},
      {120 * 1.83, "000.000000", "219.600000"},
      {2567, "00000.000000", "02567.000000"},
      {9.9999996, "000.000000", "010.000000"},  // the carry runs into the whole number
      {999.996, "000.00", "1000.00"},
      {0.0001, "00.0000", "00.0001"},
      {0, "000.00", "000.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatZeros(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

// A value exactly half-way goes away from zero, as the number formats of the program's platform do;
// taking a value to a whole number (the written heading) is the other rule, halves to even.
TEST(FormatZeros, ExactHalvesGoAwayFromZero) {
  struct Case {
    double value;
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {2.5, "000", "003"},
      {3.5, "000", "004"},
      {-2.5, "000", "-003"},
      {0.5, "00", "01"},
      {0.125, "000.00", "000.13"},
      {0.0078125, "000.000000", "000.007813"},
      // Not halves at all when stored: 2.675 lies below its half, 1.005 too.
      {2.675, "000.00", "002.67"},
      {1.005, "000.00", "001.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatZeros(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(FormatZeros, ZeroHasNoMinusSignAndNoNumberIsWrittenAsZero) {
  EXPECT_EQ(FormatZeros(-0.4, "000"), "000");
  EXPECT_EQ(FormatZeros(-0.0, "000.00"), "000.00");
  EXPECT_EQ(FormatZeros(-0.004, "000.00"), "000.00");
  EXPECT_EQ(FormatZeros(std::numeric_limits<double>::quiet_NaN(), "000.00"), "000.00");
  EXPECT_EQ(FormatZeros(std::numeric_limits<double>::infinity(), "000"), "000");
  EXPECT_EQ(FormatZeros(std::numeric_limits<float>::max(), "000").size(), 39u);
}

TEST(PositionText, SplitsASignedAngleInSinglePrecision) {
  struct Case {
    float angle;
    char positive;
    char negative;
    const char* expected;
  };
  const Case cases[] = {
      {40.63975f, 'N', 'S', "N040* 38' 23.1052\""},
      {-73.78f, 'E', 'W', "W073* 46' 47.9956\""},
      {40.5f, 'N', 'S', "N040* 30' 00.0000\""},
      {-33.393f, 'N', 'S', "S033* 23' 34.8056\""},
      {0.0f, 'N', 'S', "S000* 00' 00.0000\""},   // zero takes the negative letter
      {0.0f, 'E', 'W', "W000* 00' 00.0000\""},
      {-0.0f, 'E', 'W', "W000* 00' 00.0000\""},
      {179.5f, 'E', 'W', "E179* 30' 00.0000\""},
      // Seconds just below a whole minute show as 60.0000; the minutes stay as they are.
      {0.0166666657f, 'E', 'W', "E000* 00' 60.0000\""},
  };
  for (const Case& c : cases) EXPECT_EQ(PositionText(c.angle, c.positive, c.negative), c.expected) << c.angle;
}

TEST(PositionText, PutsTogetherPartsAlreadySplit) {
  EXPECT_EQ(PositionText("N", 45, 30, 0), "N045* 30' 00.0000\"");
  EXPECT_EQ(PositionText("W", 122, 5, 59), "W122* 05' 59.0000\"");
}

TEST(PositionText, NoNumberGivesTheNegativeLetterAndZeros) {
  EXPECT_EQ(PositionText(std::numeric_limits<float>::quiet_NaN(), 'N', 'S'), "S000* 00' 00.0000\"");
}

TEST(AltitudeText, SignsTheFeet) {
  EXPECT_EQ(AltitudeText(433), "+000433.00");
  EXPECT_EQ(AltitudeText(3000), "+003000.00");
  EXPECT_EQ(AltitudeText(0), "+000000.00");
  // An airport below sea level gets a minus sign in place of the plus, not both.
  EXPECT_EQ(AltitudeText(-11), "-000011.00");
}

TEST(WrittenHeading, RoundsHalvesToEvenAndWrapsOnce) {
  struct Case {
    int heading;
    float variation;
    double expected;
  };
  const Case cases[] = {
      {350, 10, 360},    // 360 stays 360
      {100, 350, 90},
      {10, 350, 360},
      {0, 0, 0},
      {0, 2.5f, 2},      // halves to the even number
      {0, 3.5f, 4},
      {5, -10.5f, 354},  // -5.5 gives -6, then 354
      {360, 360, 360},   // 720 comes back once
      {359, 0.4f, 359},
  };
  for (const Case& c : cases) EXPECT_EQ(WrittenHeading(c.heading, c.variation), c.expected) << c.heading << "+" << c.variation;
  EXPECT_EQ(FormatZeros(WrittenHeading(100, 350), "000"), "090");
  EXPECT_EQ(FormatZeros(WrittenHeading(350, 10), "000.000000"), "360.000000");
}

}  // namespace
}  // namespace alm::quickflight
