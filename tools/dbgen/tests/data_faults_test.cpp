// The faults the world data holds, each in the smallest rows that show it, and what the converter
// writes for them: a runway whose heading in the data is a magnetic one, an airport far from any
// station, ends named outside the designator format, a runway of zero length, stations that cannot
// be tuned, and a cut of the airport table that keeps the airports a pilot would miss most.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "quickflight/database_layout.h"
#include "tools/dbgen/airport_selection.h"
#include "tools/dbgen/database_conversion.h"
#include "tools/dbgen/tests/world_fixture.h"

namespace alm::dbgen {
namespace {

using quickflight::TextOf;

const std::string kAirports =
    "ident,name,type,latitude_deg,longitude_deg,elevation_ft\n"
    "BIKF,Keflavik,large_airport,63.985,-22.6056,171\n"
    "BGSF,Kangerlussuaq,medium_airport,67.0122,-50.7116,165\n"
    "XDES,Designators,small_airport,40.0,-100.0,2000\n"
    "MDLR,Zero Length,small_airport,18.0,-71.0,0\n";

// BIKF 01 carries the magnetic 14 where its ends lie due north of each other; BGSF lies 1,700 nm
// from the only station; XDES has each kind of end name; MDLR's ends stand at one point.
const std::string kRunways =
    "airport_ident,closed,length_ft,le_ident,le_latitude_deg,le_longitude_deg,le_heading_degT,"
    "he_ident,he_latitude_deg,he_longitude_deg,he_heading_degT\n"
    "BIKF,0,10000,01,63.97,-22.60,14,19,64.00,-22.60,194\n"
    "BGSF,0,9000,09,67.01,-50.74,,27,67.02,-50.68,\n"
    "XDES,0,5000,08T,40.0,-100.01,,26T,40.0,-99.99,\n"
    "XDES,0,5000,161,40.01,-100.0,,341,39.99,-100.0,\n"
    "XDES,0,5000,H09L,40.001,-100.01,,H27R,40.001,-99.99,\n"
    "XDES,0,5000,04,40.0,-100.0,,22,40.01,-99.99,\n"
    "XDES,0,5000,04W,40.002,-100.0,,22W,40.012,-99.99,\n"
    "MDLR,0,9678,11,18.0,-71.0,,29,18.0,-71.0,\n";

const std::string kNavaids =
    "ident,name,type,frequency_khz,latitude_deg,longitude_deg,magnetic_variation_deg\n"
    "JFK,Kennedy,VOR-DME,115900,40.6329,-73.7714,-13.182\n"
    "BEG,BERGAMO,VOR-DME,11495,45.6694722,9.7091944,1\n"
    "MQD,Mount Mcquoid (Closed Nov 2008),VOR,-1,-33.108299255371,151.13900756836,\n"
    "TBD,Tailem Bend (DECOMMISSIONED),VOR,116600,-35.243301391602,139.50999450684,8.4\n";

const std::string kFrequencies = "airport_ident,type,frequency_mhz\n";

WorldData FaultyWorld() {
  std::string error;
  auto data = ReadWorldData({kAirports, kRunways, kNavaids, kFrequencies}, error);
  if (!data) throw std::runtime_error(error);
  return *data;
}

class DataFaults : public ::testing::Test {
 protected:
  const ConvertedDatabases db = ConvertWorldData(FaultyWorld(), testing::WorldModel());

  std::vector<quickflight::RunwayRecord> endsOf(std::string_view icao) const {
    for (const auto& a : db.airports) {
      if (TextOf(a.icao) != icao || a.runwayCount == 0) continue;
      const auto first = db.runwayEnds.begin() + (a.runwayPos - 1) / quickflight::kRunwayRecordSize;
      return {first, first + a.runwayCount};
    }
    return {};
  }
};

TEST_F(DataFaults, TheHeadingComesFromTheEndsNotFromTheData) {
  const auto ends = endsOf("BIKF");
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_NEAR(ends[0].trueHeading, 0, 0.01) << "not the data's magnetic 14";
  EXPECT_NEAR(ends[1].trueHeading, 180, 0.01);
}

TEST_F(DataFaults, TheVariationComesFromTheModelAtEveryEnd) {
  // IAGA's synthesis at 2000.0: 19.2 degrees west at Keflavik, 37.1 west at Kangerlussuaq, which
  // no station lies near.
  for (const auto& [icao, west] : {std::pair{"BIKF", 19.23}, std::pair{"BGSF", 37.07}}) {
    const auto ends = endsOf(icao);
    ASSERT_EQ(ends.size(), 2u) << icao;
    for (const auto& end : ends) EXPECT_NEAR(end.magVariation, 360 - west, 0.1) << icao;
  }
}

TEST_F(DataFaults, EveryEndNameIsMappedIntoTheFormat) {
  std::vector<std::string> designators;
  for (const auto& end : endsOf("XDES")) designators.emplace_back(TextOf(end.designator));
  EXPECT_EQ(designators, (std::vector<std::string>{"08   ", "26   ", "16   ", "34   ", "09L  ", "27R  ", "04   ",
                                                   "22   ", "04L  ", "22R  "}));
  EXPECT_EQ(db.counts.renamedRunways, 4u);
  EXPECT_EQ(db.counts.undesignatedRunways, 0u);
}

TEST_F(DataFaults, ARunwayOfZeroLengthIsLeftOut) {
  EXPECT_TRUE(endsOf("MDLR").empty());
  EXPECT_EQ(db.counts.zeroLengthRunways, 1u);
  EXPECT_EQ(db.runwayEnds.size(), 2u + 2u + 10u);
}

TEST_F(DataFaults, OnlyStationsThatCanBeTunedAreWritten) {
  ASSERT_EQ(db.stations.size(), 1u);
  EXPECT_EQ(TextOf(db.stations[0].ident), "JFK ");
  EXPECT_EQ(db.counts.untunableStations, 3u);
}

TEST(AirportCut, KeepsTheLongestRunwaysNotTheFirstLetters) {
  const std::string airports =
      "ident,name,type,latitude_deg,longitude_deg,elevation_ft\n"
      "AAAA,Short,small_airport,1,1,0\n"
      "BBBB,Middle,small_airport,2,2,0\n"
      "SSSS,Long,small_airport,3,3,0\n"
      "YYYY,Longest,small_airport,4,4,0\n"
      "ZZZZ,Unmeasured,small_airport,5,5,0\n";
  // Runways without end positions, so that none of the airports has runway ends.
  const std::string runways =
      "airport_ident,closed,length_ft,le_ident,le_latitude_deg,le_longitude_deg,le_heading_degT,"
      "he_ident,he_latitude_deg,he_longitude_deg,he_heading_degT\n"
      "AAAA,0,1000,09,,,,27,,,\n"
      "BBBB,0,3000,09,,,,27,,,\n"
      "SSSS,0,5000,09,,,,27,,,\n"
      "YYYY,0,2000,09,,,,27,,,\n"
      "YYYY,0,8000,18,,,,36,,,\n"
      "YYYY,1,9000,01,,,,19,,,\n";
  std::string error;
  const auto world = ReadWorldData({airports, runways, kNavaids, kFrequencies}, error);
  ASSERT_TRUE(world) << error;
  std::vector<std::string> kept;
  for (const WorldAirport* a : SelectAirports(*world, {}, 3)) kept.push_back(a->ident);
  EXPECT_EQ(kept, (std::vector<std::string>{"BBBB", "SSSS", "YYYY"})) << "listed by ident";
}

}  // namespace
}  // namespace alm::dbgen
