// The databases that the build generates from the world data, loaded as start-up loads them: the
// counts the converter printed, Kennedy's airport with its runway ends and the Kennedy VOR, and
// every runway end and station as a pilot would check them against the ends' positions and the
// geomagnetic model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>

#include "quickflight/database_files.h"
#include "quickflight/database_loader.h"
#include "quickflight/database_unpack.h"
#include "quickflight/runway_database.h"
#include "quickflight/runway_pairing.h"
#include "support/headless_fixture.h"
#include "tools/dbgen/geomagnetic_model.h"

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

std::string ReadGenerated(const char* file) {
  std::ifstream in(kGenerated / "Data" / file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

const dbgen::GeomagneticModel& Model() {
  static const dbgen::GeomagneticModel model = [] {
    std::ifstream in(fs::path(ALM_WORLD_DATA_DIR) / "IGRF13.shc", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto read = dbgen::GeomagneticModel::FromShc(text.str(), dbgen::kVariationEpoch, error);
    if (!read) throw std::runtime_error(error);
    return *read;
  }();
  return model;
}

// Two digits 01 to 36 and a side L, R, C or none, blank-filled; or a compass direction, a slash and
// the opposite direction.
bool InTheFormat(std::string_view d) {
  static const std::set<std::string_view> compass = {"N/S  ", "S/N  ", "E/W  ", "W/E  ",
                                                     "NE/SW", "SW/NE", "NW/SE", "SE/NW"};
  if (compass.contains(d)) return true;
  const bool digits = d.size() == 5 && std::isdigit(static_cast<unsigned char>(d[0])) &&
                      std::isdigit(static_cast<unsigned char>(d[1]));
  if (!digits) return false;
  const int number = (d[0] - '0') * 10 + (d[1] - '0');
  return number >= 1 && number <= 36 && std::string_view("LRC ").find(d[2]) != std::string_view::npos &&
         d.substr(3) == "  ";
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
      EXPECT_NEAR(r->magVariation, 360 - 13.44, 0.1) << "the model's 13.44 degrees west at 2000.0";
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

// One record a line of what is wrong, at most a few lines for the message.
class Faults {
 public:
  void add(std::string what) {
    if (lines_.size() < kShown) lines_.push_back(std::move(what));
    ++count_;
  }
  std::size_t count() const { return count_; }
  std::string shown() const {
    std::string text;
    for (const auto& line : lines_) text += line + "\n";
    return text;
  }

 private:
  static constexpr std::size_t kShown = 10;
  std::vector<std::string> lines_;
  std::size_t count_ = 0;
};

TEST_F(ShippedDatabases, EveryRunwayEndAsAPilotWouldCheckIt) {
  const std::string bytes = ReadGenerated("ALM_RWY.bin");
  const auto block = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  const auto end = [&block](std::size_t k) { return DecodeRunwayRecord(block.subspan(k * kRunwayRecordSize)); };
  Faults heading, format, pairing, shared, zeroLength, variation;
  std::size_t ends = 0;
  for (std::int32_t i = 0; i <= state->airportLast; ++i) {
    const AirportRecord& a = state->airportTable[static_cast<std::size_t>(i)];
    if (a.runwayCount == 0) continue;
    ASSERT_EQ(a.runwayCount % 2, 0) << TextOf(a.icao);
    const std::size_t first = static_cast<std::size_t>(a.runwayPos - 1) / kRunwayRecordSize;
    std::set<std::string> designators;
    for (std::int32_t k = 0; k < a.runwayCount; ++k) {
      const RunwayRecord r = end(first + static_cast<std::size_t>(k));
      const RunwayRecord other = end(first + static_cast<std::size_t>(k ^ 1));
      const std::string d(TextOf(r.designator));
      const std::string where = std::string(TextOf(a.icao)) + " " + d;
      ++ends;
      const double bearing = Bearing(r.latitude, r.longitude, other.latitude, other.longitude);
      if (AngleBetween(r.trueHeading, bearing) > 2) heading.add(where + " " + std::to_string(r.trueHeading));
      if (!InTheFormat(d)) format.add(where);
      if (!IsReciprocalEnd(d, TextOf(other.designator))) pairing.add(where + " with " + std::string(TextOf(other.designator)));
      if (!designators.insert(d).second) shared.add(where);
      if (r.latitude == other.latitude && r.longitude == other.longitude) zeroLength.add(where);
      const double model = Model().DeclinationAt(r.latitude, r.longitude);
      if (r.magVariation < 0 || r.magVariation >= 360 || AngleBetween(r.magVariation, model) > 1) {
        variation.add(where + " " + std::to_string(r.magVariation) + " against " + std::to_string(model));
      }
    }
  }
  EXPECT_EQ(ends * kRunwayRecordSize, bytes.size()) << "every runway end belongs to an airport";
  EXPECT_EQ(heading.count(), 0u) << "true headings more than 2 degrees off the bearing to the other end:\n"
                                 << heading.shown();
  EXPECT_EQ(format.count(), 0u) << "designators outside the format:\n" << format.shown();
  EXPECT_EQ(pairing.count(), 0u) << "ends the map cannot pair:\n" << pairing.shown();
  EXPECT_EQ(shared.count(), 0u) << "designators two ends of one airport share:\n" << shared.shown();
  EXPECT_EQ(zeroLength.count(), 0u) << "runways of zero length:\n" << zeroLength.shown();
  EXPECT_EQ(variation.count(), 0u) << "variations more than a degree off the model at 2000.0:\n" << variation.shown();
}

TEST_F(ShippedDatabases, EveryStationCanBeTuned) {
  Faults outOfBand;
  for (std::int32_t i = 0; i <= state->vorLast; ++i) {
    const VorRecord& v = state->vorTable[static_cast<std::size_t>(i)];
    if (v.frequency < 108.0f || v.frequency > 117.95f) outOfBand.add(std::string(TextOf(v.ident)) + " " + std::to_string(v.frequency));
    if (Lowered(std::string(TextOf(v.name))).find("decommissioned") != std::string::npos) outOfBand.add(std::string(TextOf(v.name)));
  }
  EXPECT_EQ(outOfBand.count(), 0u) << outOfBand.shown();
}

}  // namespace
}  // namespace alm::quickflight
