// The converter's rules on a small world: which airports, in which order, with which values; the
// runway ends each airport points at; the stations; and bytes that the program unpacks unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <stdexcept>
#include <vector>

#include "quickflight/database_layout.h"
#include "quickflight/database_unpack.h"
#include "tools/dbgen/airport_runways.h"
#include "tools/dbgen/airport_selection.h"
#include "tools/dbgen/database_conversion.h"
#include "tools/dbgen/database_packing.h"
#include "tools/dbgen/windows1252.h"
#include "tools/dbgen/tests/world_fixture.h"

namespace alm::dbgen {
namespace {

using quickflight::TextOf;

std::string Lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

class Conversion : public ::testing::Test {
 protected:
  const WorldData world = testing::SmallWorld();
  const ConvertedDatabases db = ConvertWorldData(world, testing::WorldModel());

  const quickflight::AirportRecord& airport(std::string_view icao) const {
    for (const auto& a : db.airports) {
      if (TextOf(a.icao) == icao) return a;
    }
    throw std::runtime_error("no airport " + std::string(icao));
  }
  std::vector<std::string> designators(const quickflight::AirportRecord& a) const {
    std::vector<std::string> out;
    const std::size_t first = static_cast<std::size_t>(a.runwayPos - 1) / quickflight::kRunwayRecordSize;
    for (std::int32_t k = 0; k < a.runwayCount; ++k) out.emplace_back(TextOf(db.runwayEnds[first + k].designator));
    return out;
  }
};

TEST_F(Conversion, OrdersAirportsRunwaysFirstThenByTypeThenIdent) {
  std::vector<std::string> order;
  for (const auto& a : db.airports) order.emplace_back(TextOf(a.icao));
  // US-6419 has a longer code, XNOP no position.
  EXPECT_EQ(order, (std::vector<std::string>{"KJFK", "EPLL", "9NY4", "FD78", "KLGA", "K2  ", "KASX"}));
}

TEST_F(Conversion, KennedyFindsKjfkFirst) {
  const auto first = std::find_if(db.airports.begin(), db.airports.end(), [](const auto& a) {
    return Lowered(std::string(TextOf(a.icao)) + " - " + std::string(TextOf(a.name))).find("kennedy") != std::string::npos;
  });
  ASSERT_NE(first, db.airports.end());
  EXPECT_EQ(TextOf(first->icao), "KJFK");
}

TEST_F(Conversion, CapsTheAirportCount) {
  const auto chosen = SelectAirports(world, RunwaysOfAirports(world, testing::WorldModel()).ends, 2);
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[1]->ident, "EPLL");
}

struct AirportCase {
  const char* icao;
  const char* name;  // Windows-1252, blank-filled to 36
  std::int32_t elevation;
  float atis;
};

TEST_F(Conversion, AirportValues) {
  const AirportCase cases[] = {
      {"KJFK", "John F. Kennedy International Airpor", 13, 115.1f},  // the first ATIS row
      {"EPLL", "L\xF3" "dz Wladyslaw Reymont Airport      ", 0, 0},   // no elevation
      {"KLGA", "La Guardia Airport                  ", 20, 0},      // 20.5 to even; D-ATIS is no ATIS
      {"KASX", "John F Kennedy Memorial Airport     ", 828, 0},
      {"K2  ", "Two, \"the\" field                    ", 12, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.icao);
    const auto& a = airport(c.icao);
    EXPECT_EQ(TextOf(a.name), c.name);
    EXPECT_EQ(a.elevation, c.elevation);
    EXPECT_EQ(a.atisFrequency, c.atis);
  }
  EXPECT_EQ(airport("KJFK").latitude, 40.639447f);
  EXPECT_EQ(airport("KJFK").longitude, -73.779317f);
}

TEST_F(Conversion, RunwayEndsInAirportOrderWithTheirPositions) {
  struct Expected {
    const char* icao;
    std::int32_t pos;
    std::vector<std::string> designators;
  };
  const Expected cases[] = {
      {"KJFK", 1, {"04L  ", "22R  ", "04R  ", "22L  "}},  // the closed runway is left out
      {"EPLL", 1 + 4 * 56, {"07   ", "25   "}},
      {"9NY4", 1 + 6 * 56, {"04   ", "22   "}},             // the leading zero
      {"FD78", 1 + 8 * 56, {"N/S  ", "S/N  "}},             // compass ends name their opposite
      {"KASX", 0, {}},                                      // no end positions
      {"KLGA", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.icao);
    EXPECT_EQ(airport(c.icao).runwayPos, c.pos);
    EXPECT_EQ(designators(airport(c.icao)), c.designators);
  }
  EXPECT_EQ(db.runwayEnds.size(), 10u);
}

TEST_F(Conversion, RunwayEndValues) {
  const auto& r = db.runwayEnds;
  EXPECT_EQ(TextOf(r[0].icao), "KJFK");
  EXPECT_EQ(r[0].latitude, 40.6227f);
  EXPECT_EQ(r[1].longitude, -73.7701f);
  // The bearings between the ends, whether or not the data gives a heading (31 and 211 for 04L/22R).
  const double bearings[] = {27.85, 207.86, 30.20, 210.21};
  for (std::size_t k = 0; k < std::size(bearings); ++k) EXPECT_NEAR(r[k].trueHeading, bearings[k], 0.02) << k;
  for (const auto& end : r) EXPECT_EQ(end.ilsFrequency, 0.0f);
  // The model's variation at each end: 13.4 degrees west at Kennedy, not the Kennedy VOR's
  // 13.182; 3.3 east at Lodz, not the Lodz VOR's 5.5.
  EXPECT_NEAR(r[0].magVariation, 360 - 13.45, 0.05);
  EXPECT_NE(r[0].magVariation, r[1].magVariation) << "each end its own";
  EXPECT_NEAR(r[4].magVariation, 3.27, 0.05);
  EXPECT_EQ(TextOf(r[0].spareText7), "       ");
}

TEST_F(Conversion, Stations) {
  ASSERT_EQ(db.stations.size(), 4u) << "the NDB and the TACAN are no VOR stations";
  const struct {
    const char* ident;
    const char* name;
    float mhz;
  } cases[] = {{"JFK ", "Kennedy", 115.9f}, {"LGA ", "La Guardia", 113.1f}, {"CRI ", "Canarsie", 112.3f},
               {"LDZ ", "L\xF3" "dz", 112.1f}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].ident);
    EXPECT_EQ(TextOf(db.stations[i].ident), cases[i].ident);
    EXPECT_EQ(TextOf(db.stations[i].name), BlankFilled(cases[i].name, 36));
    EXPECT_EQ(db.stations[i].frequency, cases[i].mhz);
  }
  EXPECT_EQ(db.stations[0].latitude, 40.6329f);
}

TEST_F(Conversion, BytesUnpackToTheSameRecordsAndRepeat) {
  const auto apt = PackAirports(db.airports);
  const auto rwy = PackRunwayEnds(db.runwayEnds);
  const auto vor = PackStations(db.stations);
  EXPECT_EQ(apt.size(), db.airports.size() * 64);
  EXPECT_EQ(rwy.size(), db.runwayEnds.size() * 56);
  EXPECT_EQ(vor.size(), db.stations.size() * 61);
  std::vector<quickflight::AirportRecord> airports(db.airports.size());
  std::vector<quickflight::VorRecord> stations(db.stations.size());
  EXPECT_EQ(quickflight::UnpackAirportRecords(apt, airports), airports.size());
  EXPECT_EQ(quickflight::UnpackVorRecords(vor, stations), stations.size());
  EXPECT_EQ(airports, db.airports);
  EXPECT_EQ(stations, db.stations);
  for (std::size_t k = 0; k < db.runwayEnds.size(); ++k) {
    EXPECT_EQ(quickflight::DecodeRunwayRecord(std::span(rwy).subspan(k * 56, 56)), db.runwayEnds[k]);
    EXPECT_EQ(rwy[k * 56 + 39], 0);
    EXPECT_EQ(rwy[k * 56 + 40], 0);
  }
  const ConvertedDatabases again = ConvertWorldData(testing::SmallWorld(), testing::WorldModel());
  EXPECT_EQ(PackAirports(again.airports), apt);
  EXPECT_EQ(PackRunwayEnds(again.runwayEnds), rwy);
  EXPECT_EQ(PackStations(again.stations), vor);
}

TEST(WorldData, RefusesAFileWithoutItsColumns) {
  std::string error;
  EXPECT_FALSE(ReadWorldData({"ident,name\n", testing::kRunwaysCsv, testing::kNavaidsCsv, testing::kFrequenciesCsv},
                             error));
  EXPECT_NE(error.find("airports.csv"), std::string::npos) << error;
}

}  // namespace
}  // namespace alm::dbgen
