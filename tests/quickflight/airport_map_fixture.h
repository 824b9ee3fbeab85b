// The quick-flight window with a small world around a fixture airport, for the tests of the
// airport map: the airports, stations and runway ends are put straight into the program's tables,
// the aircraft icons that the build draws beside the program, and the airport chosen as Set leaves
// it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quickflight/base/database_records.h"
#include "support/quick_flight_fixture.h"

namespace alm::testing {

quickflight::AirportRecord Airport(std::string_view icao, float latitude, float longitude, int runwayCount = 0);
quickflight::VorRecord Station(std::string_view ident, std::string_view name, float frequency, float latitude,
                               float longitude);
quickflight::RunwayRecord RunwayEnd(std::string_view designator5, float latitude, float longitude);

class AirportMapFixture : public QuickFlightFixture {
 protected:
  // The fixture airport KFIX, with four runways, and its neighbours from 3 to 150 nm away.
  static quickflight::AirportRecord FixtureAirport();
  static std::vector<quickflight::RunwayRecord> FixtureRunways();

  void prepareData() override;
  void afterStartUp() override;

  // Replace the tables that afterStartUp() filled.
  void useAirports(const std::vector<quickflight::AirportRecord>& airports);
  void useStations(const std::vector<quickflight::VorRecord>& stations);

  // The window opened, then the airport chosen with its runway ends as Set leaves it: the chosen
  // airport's values, the first end chosen, the bounds for the current range, the map reset and
  // enabled, the zoom buttons enabled and the Position flag cleared.
  void setAirport(const quickflight::AirportRecord& airport, const std::vector<quickflight::RunwayRecord>& ends);
  void setFixtureAirport() { setAirport(FixtureAirport(), FixtureRunways()); }
  // The range changed as the zoom buttons change it, without their pick.
  void useRange(float range);

  // The map's own bitmap, which the drawing procedures fill.
  const gfx::Bitmap& mapBitmap() { return window().aptmap.image(); }
  // How many map pixels have that colour.
  int pixelsOf(gfx::Color color);
  // The picture the program reads from that icon file beside the program.
  gfx::Bitmap iconPicture(const std::string& name);
};

}  // namespace alm::testing
