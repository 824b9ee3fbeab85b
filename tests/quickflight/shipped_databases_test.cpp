// The databases that the build generates from the world data, loaded as start-up loads them: the
// counts the converter printed, Kennedy's airport with its runway ends and the Kennedy VOR.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "quickflight/database_files.h"
#include "quickflight/database_loader.h"
#include "quickflight/runway_database.h"
#include "support/headless_fixture.h"

namespace alm::quickflight {
namespace {

namespace fs = std::filesystem;

constexpr char kProgram[] = "C:\\Aerolume";
const fs::path kGenerated = ALM_GENERATED_DIR;

std::map<std::string, long> CountsTheConverterWrote() {
  std::ifstream in(kGenerated / "database_counts.txt");
  std::map<std::string, long> counts;
  std::string name;
  long count = 0;
  while (in >> name >> count) counts[name] = count;
  return counts;
}

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string DisplayKey(const AirportRecord& a) { return std::string(TextOf(a.icao)) + " - " + std::string(TextOf(a.name)); }

double Bearing(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kDegree = 3.14159265358979323846 / 180;
  const double y = std::sin((lon2 - lon1) * kDegree) * std::cos(lat2 * kDegree);
  const double x = std::cos(lat1 * kDegree) * std::sin(lat2 * kDegree) -
                   std::sin(lat1 * kDegree) * std::cos(lat2 * kDegree) * std::cos((lon2 - lon1) * kDegree);
  return std::fmod(std::atan2(y, x) / kDegree + 360, 360);
}

double AngleBetween(double a, double b) {
  const double d = std::fabs(std::fmod(a - b + 540, 360) - 180);
  return d;
}

class ShippedDatabases : public alm::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    for (const char* file : {"ALM_APT.bin", "ALM_VOR.bin", "ALM_RWY.bin"}) {
      std::ifstream in(kGenerated / "Data" / file, std::ios::binary);
      ASSERT_TRUE(in) << file;
      std::stringstream bytes;
      bytes << in.rdbuf();
      ASSERT_TRUE(platform().files().putFile(std::string(kProgram) + "\\Data\\" + file, bytes.str()));
    }
    LoadAirportDatabase(platform(), kProgram, *state);
    LoadVorDatabase(platform(), kProgram, *state);
  }
  const AirportRecord* airport(std::string_view icao) const {
    for (std::int32_t i = 0; i <= state->airportLast; ++i) {
      if (TextOf(state->airportTable[static_cast<std::size_t>(i)].icao) == icao) return &state->airportTable[static_cast<std::size_t>(i)];
    }
    return nullptr;
  }
  std::unique_ptr<DatabaseState> state = std::make_unique<DatabaseState>();
};

TEST_F(ShippedDatabases, HoldWhatTheConverterCounted) {
  const auto counts = CountsTheConverterWrote();
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_EQ(state->airportLast + 1, counts.at("airports"));
  EXPECT_EQ(state->vorLast + 1, counts.at("vor_stations"));
  EXPECT_EQ(fs::file_size(kGenerated / "Data" / "ALM_RWY.bin"), static_cast<std::uintmax_t>(counts.at("runway_ends")) * 56);
  EXPECT_EQ(state->airportLast, 22000) << "the world has more airports than the table holds";
}

TEST_F(ShippedDatabases, KennedyIsTheFirstMatchOfItsName) {
  for (std::int32_t i = 0; i <= state->airportLast; ++i) {
    const AirportRecord& a = state->airportTable[static_cast<std::size_t>(i)];
    if (Lowered(DisplayKey(a)).find("kennedy") == std::string::npos) continue;
    EXPECT_EQ(DisplayKey(a), "KJFK - John F. Kennedy International Airpor");
    return;
  }
  FAIL() << "no airport matches kennedy";
}

TEST_F(ShippedDatabases, KennedyHasItsRunwayEnds) {
  const AirportRecord* kjfk = airport("KJFK");
  ASSERT_TRUE(kjfk);
  EXPECT_NEAR(kjfk->latitude, 40.6394, 1e-3);
  EXPECT_NEAR(kjfk->longitude, -73.7793, 1e-3);
  EXPECT_EQ(kjfk->elevation, 13);
  EXPECT_EQ(kjfk->atisFrequency, 115.1f);
  // Each end with the published true heading of its runway.
  const std::map<std::string, double> published = {{"04L  ", 31}, {"22R  ", 211}, {"04R  ", 31}, {"22L  ", 211},
                                                   {"13L  ", 121}, {"31R  ", 301}, {"13R  ", 121}, {"31L  ", 301}};
  ASSERT_EQ(kjfk->runwayCount, 8);
  const std::string runways = DatabasePath(kProgram, kRunwayDatabaseFile);
  for (std::int32_t k = 0; k < kjfk->runwayCount; k += 2) {
    const RunwayRecord end = ReadRunwayRecord(platform(), runways, kjfk->runwayPos, k);
    const RunwayRecord other = ReadRunwayRecord(platform(), runways, kjfk->runwayPos, k + 1);
    for (const RunwayRecord* r : {&end, &other}) {
      const std::string designator(TextOf(r->designator));
      SCOPED_TRACE(designator);
      EXPECT_EQ(TextOf(r->icao), "KJFK");
      ASSERT_TRUE(published.contains(designator));
      EXPECT_LT(AngleBetween(r->trueHeading, published.at(designator)), 1.0);
      EXPECT_EQ(r->ilsFrequency, 0.0f);
      EXPECT_NEAR(r->magVariation, 360 - 13.182, 1e-3) << "Kennedy VOR's 13.182 degrees west";
    }
    EXPECT_LT(AngleBetween(end.trueHeading, Bearing(end.latitude, end.longitude, other.latitude, other.longitude)), 1.0);
  }
}

TEST_F(ShippedDatabases, KennedyVorIsThere) {
  const VorRecord* jfk = nullptr;
  for (std::int32_t i = 0; i <= state->vorLast; ++i) {
    if (TextOf(state->vorTable[static_cast<std::size_t>(i)].ident) == "JFK ") jfk = &state->vorTable[static_cast<std::size_t>(i)];
  }
  ASSERT_TRUE(jfk);
  EXPECT_EQ(TextOf(jfk->name), "Kennedy                             ");
  EXPECT_EQ(jfk->frequency, 115.9f);
  EXPECT_NEAR(jfk->latitude, 40.6329, 1e-3);
  EXPECT_NEAR(jfk->longitude, -73.7714, 1e-3);
}

}  // namespace
}  // namespace alm::quickflight
