// Start-up loads the airport and VOR databases beside the program into the application's tables.
#include <gtest/gtest.h>

#include "support/program_fixture.h"
#include "tests/quickflight/record_bytes.h"

namespace alm::quickflight {
namespace {

using testing::AirportBytes;
using testing::AsText;
using testing::Joined;
using testing::VorBytes;

constexpr char kName[] = "Somewhere Field                     ";

class StartupDatabases : public alm::testing::ProgramFixture {};

TEST_F(StartupDatabases, StartUpFillsBothTables) {
  installSimulator();
  pointSettingsAtSimulator();
  put("C:\\Aerolume\\Data\\ALM_APT.bin", AsText(Joined({AirportBytes("KJFK", kName, 0), AirportBytes("KLGA", kName, 1)})));
  put("C:\\Aerolume\\Data\\ALM_VOR.bin", AsText(VorBytes("JFK ", kName)));
  ASSERT_TRUE(runMain());
  EXPECT_EQ(app().databases.airportLast, 1);
  EXPECT_EQ(TextOf(app().databases.airportTable[1].icao), "KLGA");
  EXPECT_EQ(app().databases.vorLast, 0);
  EXPECT_EQ(app().navigation.mapMagVariation, 0.0) << "no airport is set yet";
}

TEST_F(StartupDatabases, MissingDatabasesAreCreatedEmpty) {
  installSimulator();
  pointSettingsAtSimulator();
  ASSERT_TRUE(runMain());
  EXPECT_EQ(app().databases.airportLast, -1);
  EXPECT_EQ(app().databases.vorLast, -1);
  EXPECT_TRUE(exists("C:\\Aerolume\\Data\\ALM_APT.bin"));
  EXPECT_TRUE(exists("C:\\Aerolume\\Data\\ALM_VOR.bin"));
}

}  // namespace
}  // namespace alm::quickflight
