// The navigation arithmetic's worked values, precision rules and failures, as tables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "quickflight/navigation.h"

namespace alm::quickflight {
namespace {

constexpr double kPi = 3.14159265358979;
// The longitude change DestLongitude gives wherever its argument is clamped, so a zero distance
// east expects lon1 plus it, and a zero distance west expects lon1 minus it.
constexpr double kSmallestChange = 0.0025623;  // acos(0.999999999) in degrees

// ---- ArcCos

struct ArcCosCase {
  double x;
  // An empty value means ArcCos is expected to fail for that input.
  std::optional<double> radians;
};

// Both ends, 1 and -1, fail as well as everything beyond them and NaN; 0 is checked against pi/2,
// written as 2 * atan(1).
TEST(ArcCos, IsTheArccosineInsideTheOpenIntervalAndFailsOutside) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ArcCosCase cases[] = {
      {0, 2 * std::atan(1.0)},         {0.5, std::acos(0.5)},   {-0.5, std::acos(-0.5)},
      {0.999999999, 4.4721e-5},        {-0.999999999, std::acos(-0.999999999)},
      {1, std::nullopt},               {-1, std::nullopt},      {1.000000001, std::nullopt},
      {-1.000000001, std::nullopt},    {2, std::nullopt},       {nan, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = ArcCos(c.x);
    // The presence is asserted first, so the dereference below runs only when both the result and
    // the expectation hold a value.
    ASSERT_EQ(got.has_value(), c.radians.has_value()) << c.x;
    if (got) {
      EXPECT_NEAR(*got, *c.radians, 1e-9) << c.x;
    }
  }
  // Ties kSmallestChange to ArcCos itself, in degrees.
  EXPECT_NEAR(*ArcCos(0.999999999) * 180 / kPi, kSmallestChange, 1e-7);
}

// ---- DestLatitude

TEST(DestLatitude, WorkedValues) {
  const struct {
    float lat1;
    double course;
    float distance;
    double expected;
  } cases[] = {{40, 0, 60, 41}, {40, 180, 60, 39}, {0, 0, 60, 1}, {40, 90, 0, 40}};
  for (const auto& c : cases) {
    const auto lat = DestLatitude(c.lat1, c.course, c.distance);
    ASSERT_TRUE(lat) << c.course;
    EXPECT_NEAR(*lat, c.expected, 1e-9) << c.lat1 << " " << c.course << " " << c.distance;
  }
}

TEST(DestLatitude, FormsTheColatitudeInThirtyTwoBits) {
  // 90 - 10.1 rounded to 32 bits is not 79.9: the latitude reached on a zero distance shows it.
  const float lat1 = 10.1f;
  const float colatitude = 90.0f - lat1;
  // The expectation is built from the rounded 32-bit colatitude, so it differs from lat1 itself.
  const double expected = 90 - static_cast<double>(colatitude);
  const auto lat = DestLatitude(lat1, 0, 0.0f);
  ASSERT_TRUE(lat);
  EXPECT_NEAR(*lat, expected, 1e-9);
  EXPECT_GT(std::fabs(*lat - static_cast<double>(lat1)), 1e-7) << "the colatitude was not formed in 32 bits";
}

TEST(DestLatitude, FormsTheArcInTheDistancesPrecision) {
  // A 64-bit pick distance keeps its bits; the same distance as a 32-bit range is rounded first.
  const double pick = 10.123456789;
  const auto fromDouble = DestLatitude(40.0f, 0, pick);
  const auto fromFloat = DestLatitude(40.0f, 0, static_cast<float>(pick));
  ASSERT_TRUE(fromDouble && fromFloat);
  EXPECT_NEAR(*fromDouble, 40 + pick / 60, 1e-9);
  // The 32-bit path divides in float, so its expectation rounds pick and the quotient to float
  // before widening.
  EXPECT_NEAR(*fromFloat, 40 + static_cast<double>(static_cast<float>(pick) / 60.0f), 1e-9);
  EXPECT_NE(*fromDouble, *fromFloat);
}

// ---- DestLongitude

std::optional<double> LongitudeAfter(float lat1, float lon1, double course, float distance) {
  const auto lat2 = DestLatitude(lat1, course, distance);
  if (!lat2) return std::nullopt;
  // The latitude reached is rounded to 32 bits before it is passed on; a failed latitude makes the
  // whole result empty.
  return DestLongitude(lat1, lon1, course, static_cast<float>(*lat2), distance);
}

// East of New York: 60 nm at 40 degrees north is 60 / (60 * cos 40) = 1.305 degrees, so -73
// becomes -71.695. At the equator 60 nm is one degree, so 179.9 reaches 180.9 and wraps to -179.1.
// Zero, southward and very short hops all move by exactly the smallest change.
TEST(DestLongitude, WorkedValues) {
  const struct {
    const char* label;
    float lat1, lon1;
    double course;
    float distance;
    double expected;
    double tolerance;
  } cases[] = {
      {"east_of_new_york", 40, -73, 90, 60, -71.695, 5e-4},
      {"across_the_date_line", 0, 179.9f, 90, 60, -179.1, 5e-4},
      {"zero_distance_east", 40, -73, 90, 0, -73 + kSmallestChange, 1e-6},
      {"zero_distance_west", 40, -73, 270, 0, -73 - kSmallestChange, 1e-6},
      {"south_moves_east_by_the_smallest_change", 40, -73, 180, 60, -73 + kSmallestChange, 1e-6},
      {"short_northeast_hop_is_clamped_up", 40, -73, 45, 0.01f, -73 + kSmallestChange, 1e-6},
  };
  for (const auto& c : cases) {
    const auto lon = LongitudeAfter(c.lat1, c.lon1, c.course, c.distance);
    ASSERT_TRUE(lon) << c.label;
    EXPECT_NEAR(*lon, c.expected, c.tolerance) << c.label;
  }
}

TEST(DestLongitude, CourseNorthKeepsTheLongitudeExactly) {
  for (float distance : {0.0f, 5.0f, 160.0f, 1234.5f}) {
    for (float lon1 : {-73.779317f, 0.0f, 179.9f}) {
      // Course 0 must return lon1 bit for bit, whatever the distance.
      const auto lon = DestLongitude(40, lon1, 0, 41, distance);
      ASSERT_TRUE(lon);
      EXPECT_EQ(*lon, static_cast<double>(lon1));
    }
  }
  // Without a change the longitude is still normalised: -180 comes out as 180.
  EXPECT_EQ(DestLongitude(40, -180, 0, 41, 60.0f), 180.0);
}

TEST(DestLongitude, TheSineOfHalfACircleIsSlightlyPositive) {
  // kPi is a little short of pi, so the sine of course 180 comes out positive and a course due
  // south counts as eastward; the longitude grows.
  EXPECT_GT(std::sin(180 * kPi / 180), 0);
  const auto lon = DestLongitude(40, 10, 180, 39, 60.0f);
  ASSERT_TRUE(lon);
  EXPECT_GT(*lon, 10.0);
}

TEST(DestLongitude, FailsOnlyAtAPole) {
  EXPECT_FALSE(DestLongitude(90, 0, 90, 89, 60.0f)) << "start at the pole";
  EXPECT_FALSE(DestLongitude(40, 0, 90, 90, 60.0f)) << "reach the pole";
  // At the pole a course whose sine is zero never reaches the division, so this call succeeds
  // where the others fail.
  EXPECT_TRUE(DestLongitude(90, 5, 0, 89, 60.0f)) << "a course whose sine is 0 skips the division";
}

// Straight south the 32-bit latitude reached puts the argument beyond 1.000000001 for some
// distances; it is clamped as the band is, to the smallest change east, and no distance fails.
TEST(DestLongitude, StraightSouthBeyondTheBandGivesTheSmallestChange) {
  const float lat1 = 40.6394f;
  const float lon1 = -73.7793f;
  int beyondTheBand = 0;
  for (double distance = 0.5; distance < 230; distance += 0.0625) {
    const auto lat2 = DestLatitude(lat1, 180, distance);
    ASSERT_TRUE(lat2);
    const float reached = static_cast<float>(*lat2);
    // The argument is recomputed here with a 32-bit colatitude, as DestLongitude forms it, to tell
    // which distances land beyond the band.
    const double c1 = (90.0f - lat1) * kPi / 180;
    const double c2 = (90.0f - reached) * kPi / 180;
    const double d = distance / 60 * kPi / 180;
    const bool beyond = (std::cos(d) - std::cos(c2) * std::cos(c1)) / (std::sin(c2) * std::sin(c1)) >= 1.000000001;
    beyondTheBand += beyond;
    const auto lon = DestLongitude(lat1, lon1, 180, reached, distance);
    ASSERT_TRUE(lon) << distance;
    if (beyond) {
      EXPECT_NEAR(*lon, lon1 + kSmallestChange, 1e-6) << distance;
    }
  }
  // Guards against a vacuous pass if no step of the distance loop ever goes beyond the band.
  EXPECT_GT(beyondTheBand, 0) << "no distance reaches beyond the band; the test shows nothing";
}

// Courses 325 and 135 at every range are the ones the map's bounds use, so none of them may fail.
TEST(DestLongitude, MapBoundsOfEveryRangeSucceed) {
  for (float range : {5.0f, 10.0f, 20.0f, 40.0f, 80.0f, 160.0f}) {
    for (short course : {short{325}, short{135}}) {
      const auto lat = DestLatitude(40.639447f, course, range);
      ASSERT_TRUE(lat);
      EXPECT_TRUE(DestLongitude(40.639447f, -73.779317f, course, static_cast<float>(*lat), range)) << range;
    }
  }
}

// ---- PlaneDistance and NearestVor

TEST(PlaneDistance, IsTheDistanceOfTwoMapPoints) {
  // The arguments run x1, x2, y1, y2: (10,20) to (7,24) has sides 3 and 4, giving 5.
  EXPECT_EQ(PlaneDistance(0, 3, 0, 4), 5);
  EXPECT_EQ(PlaneDistance(1, 1, 2, 2), 0);
  EXPECT_EQ(PlaneDistance(10, 7, 20, 24), 5);
}

// Fills the table in order from entry 0 and leaves the count at the number of points; the table's
// size is not checked here.
MapVorState StationsAt(std::initializer_list<std::pair<float, float>> points) {
  MapVorState map;
  for (const auto& [x, y] : points) {
    map.mapVorTable[static_cast<std::size_t>(map.mapVorCount)].x = x;
    map.mapVorTable[static_cast<std::size_t>(map.mapVorCount)].y = y;
    ++map.mapVorCount;
  }
  return map;
}

TEST(NearestVor, PicksTheNearestStationOfTheMap) {
  const MapVorState map = StationsAt({{10, 10}, {100, 100}, {50, 50}, {100, 100}});
  const struct {
    float x, y;
    std::int32_t index;
  } cases[] = {{12, 9, 0}, {60, 60, 2}, {101, 99, 1} /* of equal ones the first */, {-5000, -5000, 0}};
  for (const auto& c : cases) EXPECT_EQ(NearestVor(map, c.x, c.y), c.index) << c.x << "," << c.y;
}

TEST(NearestVor, NoStationOrNoneNearGivesZero) {
  EXPECT_EQ(NearestVor(MapVorState{}, 10, 10), 0);
  MapVorState map = StationsAt({{20000, 0}, {0, 20000}});
  EXPECT_EQ(NearestVor(map, 0, 0), 0) << "farther than 9999 is never nearer";
  // No drawing leaves a count beyond the table; only the table's 501 entries are looked at, and the
  // first untouched one lies at (0, 0).
  map.mapVorCount = 5000;
  // With two entries filled, entry 2 is the first untouched one at (0, 0) and so the nearest.
  EXPECT_EQ(NearestVor(map, 0, 0), 2);
}

TEST(NearestVor, LooksOnlyAtTheEntriesOfTheLastDrawing) {
  MapVorState map = StationsAt({{100, 100}, {0, 0}});
  // Entry 1 lies exactly on the point but is beyond the count, so entry 0 wins.
  map.mapVorCount = 1;  // entry 1 is left over from an earlier drawing
  EXPECT_EQ(NearestVor(map, 0, 0), 0);
}

// ---- MagBearing

struct BearingCase {
  const char* label;
  float lat1, lon1, lat2, lon2;
  double variation;
  float expected;
  float tolerance;
};

class MagBearingCases : public ::testing::TestWithParam<BearingCase> {};

TEST_P(MagBearingCases, Gives) {
  const BearingCase& c = GetParam();
  const float b = MagBearing(c.lat1, c.lon1, c.lat2, c.lon2, c.variation);
  // A zero tolerance demands exact float equality, for cases whose arithmetic is exact.
  if (c.tolerance == 0) {
    EXPECT_EQ(b, c.expected);
  } else {
    EXPECT_NEAR(b, c.expected, c.tolerance);
  }
}

// From (0, 0) to (1, tan 5) the true bearing is about 5 degrees; with variation 10 it falls below
// zero and must wrap to 355.
const float kTan5 = static_cast<float>(std::tan(5 * kPi / 180));
// From (0, 0) to (tan 80, -1) the true bearing is 350, as the last test shows; with variation 350
// the expectation is 360, not 0.
const float kTan80 = static_cast<float>(std::tan(80 * kPi / 180));

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, MagBearingCases,
    ::testing::Values(BearingCase{"east", 10, 10, 10, 11, 0, 90, 0}, BearingCase{"south", 10, 10, 9, 10, 0, 180, 0},
                      BearingCase{"west", 10, 10, 10, 9, 0, 270, 0}, BearingCase{"north", 10, 10, 11, 10, 0, 0, 0},
                      BearingCase{"northeast", 10, 10, 11, 11, 0, 45, 0},
                      BearingCase{"east_variation", 10, 10, 11, 11, 10, 35, 0},
                      BearingCase{"west_variation", 10, 10, 11, 11, 350, 55, 0},
                      BearingCase{"below_zero_wraps", 0, 0, 1, kTan5, 10, 355, 1e-4f},
                      BearingCase{"exactly_360_stays", 0, 0, kTan80, -1, 350, 360, 0},
                      BearingCase{"southeast", 0, 0, -1, 1, 0, 135, 1e-4f},
                      BearingCase{"southwest", 0, 0, -1, -1, 0, 225, 1e-4f},
                      BearingCase{"northwest", 0, 0, 1, -1, 0, 315, 1e-4f},
                      BearingCase{"same_place_is_true_north", 10, 10, 10, 10, 0, 0, 0},
                      BearingCase{"same_place_east_variation", 10, 10, 10, 10, 10, 350, 0},
                      BearingCase{"same_place_west_variation", 10, 10, 10, 10, 350, 10, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(MagBearing, TrueBearingIsHeldInThirtyTwoBits) {
  // With no variation the bearing to (tan 80, -1) must equal 350 exactly as a float, so the true
  // bearing is held in 32 bits.
  EXPECT_EQ(MagBearing(0, 0, kTan80, -1, 0), 350.0f);
}

}  // namespace
}  // namespace alm::quickflight
