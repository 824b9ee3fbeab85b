// The rules for single runway ends and the magnetic variation, as tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/dbgen/magnetic_variation.h"
#include "tools/dbgen/runway_ends.h"

namespace alm::dbgen {
namespace {

WorldRunwayEnd End(std::string ident) { return {std::move(ident), 0.0, 0.0, std::nullopt}; }

TEST(RunwayDesignator, FromTheDataIdents) {
  const struct {
    const char* end;
    const char* opposite;
    const char* designator;
  } cases[] = {
      {"04L", "22R", "04L"}, {"4", "22", "04"},    {"4L", "22R", "04L"},   {"36", "18", "36"},
      {"N", "S", "N/S"},     {"NW", "SE", "NW/SE"}, {"E", "W", "E/W"},     {"N", "E", "N"},
      {"H1", "H2", "H1"},    {"09GL", "27GR", "09GL"}, {"", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DesignatorOf(End(c.end), End(c.opposite)), c.designator) << c.end;
}

TEST(RunwayHeading, FromTheDataOrFromTheEnds) {
  const struct {
    std::optional<double> heading;
    double lat2, lon2;
    double expected;
  } cases[] = {
      {31.0, 1, 0, 31}, {-5.0, 1, 0, 355}, {360.0, 1, 0, 0},
      {std::nullopt, 1, 0, 0}, {std::nullopt, 0, 1, 90}, {std::nullopt, -1, 0, 180}, {std::nullopt, 0, -1, 270},
  };
  for (const auto& c : cases) {
    const WorldRunwayEnd end{"09", 0.0, 0.0, c.heading};
    const WorldRunwayEnd opposite{"27", c.lat2, c.lon2, std::nullopt};
    EXPECT_NEAR(TrueHeadingOf(end, opposite), c.expected, 1e-9);
  }
}

TEST(RunwayUse, OpenWithBothEndPositions) {
  const WorldRunwayEnd placed{"09", 1.0, 2.0, std::nullopt};
  const WorldRunwayEnd unplaced{"27", std::nullopt, 2.0, std::nullopt};
  EXPECT_TRUE(IsUsableRunway({"X", false, placed, placed}));
  EXPECT_FALSE(IsUsableRunway({"X", true, placed, placed}));
  EXPECT_FALSE(IsUsableRunway({"X", false, placed, unplaced}));
}

TEST(StoredVariation, EastPositiveZeroTo360) {
  const struct {
    double eastPositive, stored;
  } cases[] = {{-13.182, 346.818}, {5.5, 5.5}, {0, 0}, {-0.0, 0}, {360, 0}, {-360, 0}, {-180, 180}};
  for (const auto& c : cases) EXPECT_NEAR(StoredVariation(c.eastPositive), c.stored, 1e-9) << c.eastPositive;
}

TEST(VariationFinder, NearestStationWithinReach) {
  const auto station = [](double lat, std::optional<double> variation) {
    return WorldStation{"X", "X", 110000, lat, 0, variation};
  };
  // Along a meridian a degree is 60 nm.
  const VariationFinder finder({station(301.0 / 60, -1), station(299.0 / 60, -2), station(0.5, std::nullopt)});
  EXPECT_NEAR(finder.StoredVariationAt(0, 0), 358, 1e-9) << "the station without a variation is passed over";
  EXPECT_EQ(VariationFinder({station(301.0 / 60, -1)}).StoredVariationAt(0, 0), 0) << "beyond 300 nm";
  const VariationFinder tie({station(1, -3), station(-1, -4)});
  EXPECT_NEAR(tie.StoredVariationAt(0, 0), 357, 1e-9) << "of equally near stations the first";
}

TEST(DistanceNm, AMinuteOfArcIsAMile) {
  EXPECT_NEAR(DistanceNm(0, 0, 1, 0), 60, 1e-9);
  EXPECT_NEAR(DistanceNm(0, 179.5, 0, -179.5), 60, 1e-9);
}

}  // namespace
}  // namespace alm::dbgen
