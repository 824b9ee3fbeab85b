// The arithmetic of the map pick: bearings, the parts of a position, the read-out and the bearing
// pointer.
#include "quickflight/base/start_position.h"

#include <gtest/gtest.h>

#include <array>

namespace alm::quickflight {
namespace {

// The bearing runs clockwise from +dy: (10, 10) gives 45 and (-10, 10) gives 315, while (0.001,
// 100) gives atan(0.00001) in degrees, about 0.000573. A zero vector has no bearing, so the result
// is empty.
TEST(PickBearing, ClockwiseFromTheTopOfTheMap) {
  const struct {
    float dx;
    float dy;
    float bearing;
  } cases[] = {{0, 10, 0},    {10, 0, 90},    {0, -10, 180},   {-10, 0, 270},   {10, 10, 45},
               {10, -10, 135}, {-10, -10, 225}, {-10, 10, 315}, {0.001F, 100, 0.000573F}};
  for (const auto& c : cases) {
    const auto b = PickBearing(c.dx, c.dy);
    ASSERT_TRUE(b) << c.dx << ", " << c.dy;
    EXPECT_NEAR(*b, c.bearing, 1e-4) << c.dx << ", " << c.dy;
  }
  EXPECT_FALSE(PickBearing(0, 0));
}

// The reciprocal adds 180 and wraps, so 180 gives 0 and 359 gives 179.
TEST(PickBearing, TheReciprocalPointsBack) {
  const struct {
    float bearing;
    float reciprocal;
  } cases[] = {{0, 180}, {90, 270}, {179.5F, 359.5F}, {180, 0}, {270, 90}, {359, 179}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(ReciprocalOf(c.bearing), c.reciprocal) << c.bearing;
}

TEST(PositionParts, WholeDegreesMinutesAndSecondsCutOff) {
  const struct {
    float angle;
    const char* hemisphere;
    float degrees;
    float minutes;
    float seconds;
  } cases[] = {
      {45.5F, "N", 45, 30, 0},
      {0, "S", 0, 0, 0},
      {-33.25F, "S", 33, 15, 0},
      // 59.9 seconds are 59, never rounded up into the next minute.
      {10.0F + 59.0F / 60 + 59.9F / 3600, "N", 10, 59, 59},
      {-0.0001F, "S", 0, 0, 0},
  };
  // Each part is cut off, not rounded: -33.25 gives 33 degrees and 0.25 × 60 = 15 minutes; zero
  // and small negatives take the second hemisphere letter.
  for (const auto& c : cases) {
    const AngleParts parts = PartsOf(c.angle, "N", "S");
    EXPECT_EQ(parts.hemisphere, c.hemisphere) << c.angle;
    EXPECT_EQ(parts.degrees, c.degrees) << c.angle;
    EXPECT_EQ(parts.minutes, c.minutes) << c.angle;
    EXPECT_EQ(parts.seconds, c.seconds) << c.angle;
  }
  EXPECT_EQ(PartsOf(0, "E", "W").hemisphere, "W");
}

TEST(PositionReadOut, TwentyThreePiecesWithTheDegreeSign) {
  MapPickState pick{.startLatHemisphere = "N",
                    .startLatDeg = 40,
                    .startLatMin = 29,
                    .startLatSec = 4,
                    .startLonHemisphere = "W",
                    .startLonDeg = 73,
                    .startLonMin = 58,
                    .startLonSec = 55,
                    .startDistance = 12.25,
                    .reciprocalBearing = 44.5F};
  // The literal is split after each \xB0 because the hex escape would otherwise swallow the
  // following digits 2 and 5.
  EXPECT_EQ(PositionReadOut(pick, "KFIX", "."),
            "045 deg 012.3 nm to KFIX    -    Pos N 40\xB0" "29'04\" W 073\xB0" "58'55\"");
  // The decimal separator is passed in, so "," replaces the point in the distance.
  EXPECT_EQ(PositionReadOut(pick, "KFIX", ",").substr(0, 13), "045 deg 012,3");
  pick.reciprocalBearing = 359.6F;
  pick.startDistance = 1234.56;
  pick.startLonDeg = 174;
  // 359.6 rounds to 360 without wrapping to 000, and 1234.56 keeps all four whole digits as
  // 1234.6, wider than 012.3.
  EXPECT_EQ(PositionReadOut(pick, "NZ  ", "."),
            "360 deg 1234.6 nm to NZ      -    Pos N 40\xB0" "29'04\" W 174\xB0" "58'55\"");
}

// The dial's worked values at 124 pixels: the tail toward the start position, the tip toward the
// airport.
TEST(BearingPointer, PointsOnTheDial) {
  // Tail, tip, barb 1 and barb 2, each x then y.
  using Points = std::array<int, 8>;
  // At 124 pixels the centre is (62, 62) and tail and tip sit 38 out on either side; the barbs sit
  // 11 back from the tip and 7 to either side, as bearing 0 shows.
  const struct {
    float bearing;
    Points points;
  } cases[] = {
      {0, {62, 24, 62, 100, 69, 89, 55, 89}},
      {90, {100, 62, 24, 62, 35, 69, 35, 55}},
      {180, {62, 100, 62, 24, 55, 35, 69, 35}},
      {45, {89, 35, 35, 89, 48, 86, 38, 76}},
  };
  for (const auto& c : cases) {
    // A fresh state for each case, so no earlier point is left over.
    MapPickState pick;
    PlaceBearingPointer(pick, c.bearing, 124);
    const Points got{pick.ptrTailX,  pick.ptrTailY,  pick.ptrTipX,   pick.ptrTipY,
                     pick.ptrBarb1X, pick.ptrBarb1Y, pick.ptrBarb2X, pick.ptrBarb2Y};
    EXPECT_EQ(got, c.points) << c.bearing;
  }
}

}  // namespace
}  // namespace alm::quickflight
