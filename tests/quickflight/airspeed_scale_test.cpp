#include "quickflight/base/airspeed_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

namespace alm::quickflight {
namespace {

constexpr AircraftType kLight = AircraftType::Light;
constexpr AircraftType kHeavy = AircraftType::Heavy;

// The scales are usable where the dial pictures are drawn, at compile time.
static_assert(knotsToDialAngle(kHeavy, 100) == 59);
static_assert(!knotsToDialAngle(kLight, 39).has_value());

// Halves to the even neighbour, as the dial rounds a speed.
long RoundHalfEven(double v) { return std::lround(std::nearbyint(v)); }

struct KnotsCase {
  AircraftType type;
  double knots;
  std::optional<double> angle;
};

std::ostream& operator<<(std::ostream& out, const KnotsCase& c) {
  return out << (c.type == kLight ? "light " : "heavy ") << c.knots << " knots";
}

class KnotsToAngle : public testing::TestWithParam<KnotsCase> {};

TEST_P(KnotsToAngle, GivesTheScalesAngle) {
  const KnotsCase& c = GetParam();
  const std::optional<double> angle = knotsToDialAngle(c.type, c.knots);
  ASSERT_EQ(angle.has_value(), c.angle.has_value());
  if (angle) {
    EXPECT_NEAR(*angle, *c.angle, 0.005);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, KnotsToAngle,
    testing::Values(KnotsCase{kLight, 40, 30}, KnotsCase{kLight, 100, 165}, KnotsCase{kLight, 160, 265.33},
                    KnotsCase{kLight, 140, 239}, KnotsCase{kLight, 139.5, 238.075}, KnotsCase{kLight, 200, 318},
                    KnotsCase{kLight, 39, std::nullopt}, KnotsCase{kLight, 200.5, std::nullopt},
                    KnotsCase{kLight, 450, std::nullopt}, KnotsCase{kHeavy, 60, 0}, KnotsCase{kHeavy, 99, 58.5},
                    KnotsCase{kHeavy, 100, 59}, KnotsCase{kHeavy, 160, 149}, KnotsCase{kHeavy, 200, 185},
                    KnotsCase{kHeavy, 250, 226}, KnotsCase{kHeavy, 450, 335}, KnotsCase{kHeavy, 59, std::nullopt},
                    KnotsCase{kHeavy, 451, std::nullopt}));

struct AngleCase {
  AircraftType type;
  double angle;
  std::optional<long> knots;  // rounded, halves to even
};

std::ostream& operator<<(std::ostream& out, const AngleCase& c) {
  return out << (c.type == kLight ? "light " : "heavy ") << c.angle << " degrees";
}

class AngleToKnots : public testing::TestWithParam<AngleCase> {};

TEST_P(AngleToKnots, GivesTheRoundedSpeed) {
  const AngleCase& c = GetParam();
  const std::optional<double> knots = dialAngleToKnots(c.type, c.angle);
  ASSERT_EQ(knots.has_value(), c.knots.has_value());
  if (knots) {
    EXPECT_EQ(RoundHalfEven(*knots), *c.knots);
  }
}

// A drag level with the middle on its right points at 90 degrees; dragging the heavy needle to 58.9
// degrees gives 99 knots and to 59 gives 100.
INSTANTIATE_TEST_SUITE_P(
    Table, AngleToKnots,
    testing::Values(AngleCase{kLight, 30, 40}, AngleCase{kLight, 165, 100}, AngleCase{kLight, 239, 140},
                    AngleCase{kLight, 318, 200}, AngleCase{kLight, 29.9, std::nullopt},
                    AngleCase{kLight, 318.1, std::nullopt}, AngleCase{kHeavy, 0, 60}, AngleCase{kHeavy, 58.9, 99},
                    AngleCase{kHeavy, 59, 100}, AngleCase{kHeavy, 90, 121}, AngleCase{kHeavy, 226, 250},
                    AngleCase{kHeavy, 335, 450}, AngleCase{kHeavy, -0.1, std::nullopt},
                    AngleCase{kHeavy, 335.1, std::nullopt}));

// Every whole speed of a type's range has an angle inside the type's dial angles, the angles grow
// with the speed, and the needle at that angle reads the same speed back.
TEST(AirspeedScale, EveryWholeSpeedComesBackFromItsAngle) {
  for (AircraftType type : {kLight, kHeavy}) {
    const AirspeedRange range = airspeedRange(type);
    double previous = -1;
    for (int v = range.minKnots; v <= range.maxKnots; ++v) {
      const std::optional<double> angle = knotsToDialAngle(type, v);
      ASSERT_TRUE(angle.has_value()) << v;
      EXPECT_GT(*angle, previous) << v;
      EXPECT_GE(*angle, range.minAngle) << v;
      EXPECT_LE(*angle, range.maxAngle) << v;
      const std::optional<double> back = dialAngleToKnots(type, *angle);
      ASSERT_TRUE(back.has_value()) << v;
      EXPECT_EQ(RoundHalfEven(*back), v);
      previous = *angle;
    }
  }
}

// The ends of the dial angles, where a clamped drag lands, show the ends of the speeds.
TEST(AirspeedScale, TheDialsEndsShowTheSpeedsEnds) {
  for (AircraftType type : {kLight, kHeavy}) {
    const AirspeedRange range = airspeedRange(type);
    EXPECT_DOUBLE_EQ(dialAngleToKnots(type, range.minAngle).value(), range.minKnots);
    EXPECT_DOUBLE_EQ(dialAngleToKnots(type, range.maxAngle).value(), range.maxKnots);
    EXPECT_DOUBLE_EQ(knotsToDialAngle(type, range.minKnots).value(), range.minAngle);
    EXPECT_DOUBLE_EQ(knotsToDialAngle(type, range.maxKnots).value(), range.maxAngle);
  }
}

}  // namespace
}  // namespace alm::quickflight
