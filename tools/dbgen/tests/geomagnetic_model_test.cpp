// The geomagnetic model of data/world: its declination at the airports of the data's README, and the
// SHC texts it refuses.
#include <gtest/gtest.h>

#include <string>

#include "tools/dbgen/geomagnetic_model.h"
#include "tools/dbgen/tests/world_fixture.h"

namespace alm::dbgen {
namespace {

TEST(GeomagneticModel, DeclinationAtTheReadmesAirports) {
  // The declinations that IAGA's synthesis gives at sea level, which turns the geocentric field into
  // the geodetic frame; a model summed on a sphere, or turned the other way, misses the northern
  // ones by half a degree to a degree and a half.
  const struct {
    const char* airport;
    double latitude, longitude, declination;  // degrees, west negative, at 2000.0
  } cases[] = {
      {"KJFK", 40.6398, -73.7789, -13.44}, {"EGLL", 51.4706, -0.4619, -3.30},  {"BIKF", 63.985, -22.6056, -19.23},
      {"CYLT", 82.5178, -62.2806, -67.71}, {"BGSF", 67.0122, -50.7116, -37.07}, {"NZCI", -43.81, -176.457, 24.33},
      {"YSSY", -33.9461, 151.177, 12.60},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(testing::WorldModel().DeclinationAt(c.latitude, c.longitude), c.declination, 0.1) << c.airport;
  }
}

TEST(GeomagneticModel, InterpolatesBetweenEpochs) {
  std::string error;
  const std::string text = "1 1 2 2 1 2000.0 2010.0\n 2000.0 2010.0\n1 0 -30000 -30000\n1 1 0 0\n1 -1 1000 3000\n";
  const auto model = GeomagneticModel::FromShc(text, 2005.0, error);
  ASSERT_TRUE(model) << error;
  // A dipole of g10 = -30000 nT with h11 = 2000 nT at the middle epoch: on the equator at the prime
  // meridian the field points north with 30000 nT and west with 2000 nT.
  EXPECT_NEAR(model->DeclinationAt(0, 0), -3.81, 0.05);
}

TEST(GeomagneticModel, RefusesTextsOfAnotherShape) {
  const struct {
    const char* label;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no epochs line", "1 1 1 2 1 2000.0 2000.0\n"},
      {"epochs not counted", "1 1 2 2 1\n2000.0\n1 0 1\n1 1 1\n1 -1 1\n"},
      {"epoch outside", "1 1 1 2 1\n1990.0\n1 0 1\n1 1 1\n1 -1 1\n"},
      {"a coefficient missing", "1 1 1 2 1\n2000.0\n1 0 1\n1 1 1\n"},
      {"a coefficient twice", "1 1 1 2 1\n2000.0\n1 0 1\n1 1 1\n1 1 1\n"},
      {"an order above the degree", "1 1 1 2 1\n2000.0\n1 0 1\n1 2 1\n1 -1 1\n"},
      {"a value that is no number", "1 1 1 2 1\n2000.0\n1 0 x\n1 1 1\n1 -1 1\n"},
      {"a degree beyond the bound", "1 90 1 2 1\n2000.0\n"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(GeomagneticModel::FromShc(c.text, 2000.0, error)) << c.label;
    EXPECT_FALSE(error.empty()) << c.label;
  }
}

}  // namespace
}  // namespace alm::dbgen
