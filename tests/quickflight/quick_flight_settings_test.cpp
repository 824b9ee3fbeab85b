#include "quickflight/window/quick_flight_settings.h"

#include <gtest/gtest.h>

#include "quickflight/window/quick_flight_context.h"
#include "support/quick_flight_fixture.h"

namespace alm::quickflight {
namespace {

using QuickFlightSettings = testing::QuickFlightFixture;

TEST_F(QuickFlightSettings, StartUpReadsTheSevenKeysOfTheSection) {
  put(testing::kSettingsFile,
      "[quick flt]\r\nTime= Dusk \r\nSeason=Spring\r\naircrafttype=Hvy Aircraft\r\nAircraftName=Learjet 45\r\n"
      "Altitude=03000\r\nHeading=005\r\nAirspeed=00120\r\n");
  start();
  const SavedQuickFlight& saved = program().savedQuickFlight;
  EXPECT_EQ(saved.time, "Dusk");
  EXPECT_EQ(saved.season, "Spring");
  EXPECT_EQ(saved.aircraftType, "Hvy Aircraft");
  EXPECT_EQ(saved.aircraftName, "Learjet 45");
  EXPECT_EQ(saved.altitude, "03000");
  EXPECT_EQ(saved.heading, "005");
  EXPECT_EQ(saved.airspeed, "00120");
}

TEST_F(QuickFlightSettings, AFirstStartUpFindsEverySavedValueEmpty) {
  start();
  const SavedQuickFlight& saved = program().savedQuickFlight;
  for (const std::string* value : {&saved.time, &saved.season, &saved.aircraftType, &saved.aircraftName,
                                   &saved.altitude, &saved.heading, &saved.airspeed}) {
    EXPECT_EQ(*value, "");
  }
}

}  // namespace
}  // namespace alm::quickflight
