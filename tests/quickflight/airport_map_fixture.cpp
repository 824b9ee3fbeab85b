/*
 * Builds a known airport-map world for the quick-flight cases. It makes blank-padded airport,
 * station and runway records, a ring of neighbours around the fixture airport KFIX, and the icon
 * files copied into the program's Images folder before start-up. After start-up those tables
 * replace the program's airport and VOR databases. setAirport then opens the window if needed,
 * writes the chosen airport, its runway ends and button states, and recomputes bounds before
 * resetting the map. useRange, pixelsOf and iconPicture let cases change the range and measure
 * what was drawn.
 */
#include "tests/quickflight/airport_map_fixture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/picture_buttons.h"
#include "common/picture_files.h"
#include "quickflight/map/airport_map.h"
#include "quickflight/window/quick_flight_buttons.h"
#include "quickflight/window/quick_flight_context.h"

namespace alm::testing {
namespace {

// Copies at most N bytes and blanks the rest, writing no terminator. Blank<36>("KFIX Field")
// leaves 26 trailing blanks, and a text longer than N is cut to N.
template <std::size_t N>
quickflight::FixedText<N> Blank(std::string_view text) {
  quickflight::FixedText<N> fixed;
  fixed.fill(' ');
  std::memcpy(fixed.data(), text.data(), std::min(text.size(), N));
  return fixed;
}

// Neighbours of KFIX at 40.64 N, 73.78 W, from a few miles to beyond the widest map.
const quickflight::AirportRecord kNeighbours[] = {
    Airport("KNE3", 40.68F, -73.74F),  Airport("KSW6", 40.55F, -73.88F), Airport("KN15", 40.89F, -73.78F),
    Airport("KE30", 40.64F, -73.12F),  Airport("KS70", 39.47F, -73.70F), Airport("KW90", 40.70F, -75.75F),
    Airport("KN12", 42.45F, -73.20F),  Airport("KFAR", 45.00F, -70.00F),
};
// FIX lies almost on KFIX, the others sit a few tenths of a degree away, and FAR is about three
// degrees north-east.
const quickflight::VorRecord kStations[] = {
    Station("FIX", "FIXTURE", 115.9F, 40.63F, -73.77F),     Station("NTH", "NORTHPORT", 113.3F, 40.95F, -73.70F),
    Station("WST", "WESTFIELD", 112.1F, 40.60F, -74.20F),   Station("SEA", "SEASIDE", 114.7F, 40.10F, -73.10F),
    Station("FAR", "FARAWAY", 110.0F, 43.50F, -71.00F),
};

}  // namespace

// Every airport gets elevation 13 and a name made of its ident plus " Field".
quickflight::AirportRecord Airport(std::string_view icao, float latitude, float longitude, int runwayCount) {
  quickflight::AirportRecord a;
  a.icao = Blank<4>(icao);
  a.name = Blank<36>(std::string(icao) + " Field");
  a.latitude = latitude;
  a.longitude = longitude;
  a.elevation = 13;
  a.runwayCount = runwayCount;
  return a;
}

quickflight::VorRecord Station(std::string_view ident, std::string_view name, float frequency, float latitude,
                               float longitude) {
  quickflight::VorRecord v;
  v.ident = Blank<4>(ident);
  v.name = Blank<36>(name);
  v.frequency = frequency;
  v.latitude = latitude;
  v.longitude = longitude;
  return v;
}

// Every end belongs to KFIX, and the designator is blank-padded to five, so "04L" fills three of
// the five.
quickflight::RunwayRecord RunwayEnd(std::string_view designator5, float latitude, float longitude) {
  quickflight::RunwayRecord r;
  r.icao = Blank<4>("KFIX");
  r.designator = Blank<5>(designator5);
  r.latitude = latitude;
  r.longitude = longitude;
  return r;
}

// Its runway count of 8 matches the eight ends of FixtureRunways.
quickflight::AirportRecord AirportMapFixture::FixtureAirport() { return Airport("KFIX", 40.6394F, -73.7793F, 8); }

// The ends are listed in reciprocal pairs: 04L/22R, 04R/22L, 13L/31R and 13R/31L.
std::vector<quickflight::RunwayRecord> AirportMapFixture::FixtureRunways() {
  return {RunwayEnd("04L", 40.6220F, -73.7857F), RunwayEnd("22R", 40.6456F, -73.7622F),
          RunwayEnd("04R", 40.6254F, -73.7702F), RunwayEnd("22L", 40.6424F, -73.7537F),
          RunwayEnd("13L", 40.6578F, -73.7905F), RunwayEnd("31R", 40.6433F, -73.7593F),
          RunwayEnd("13R", 40.6484F, -73.8160F), RunwayEnd("31L", 40.6280F, -73.7714F)};
}

// The icons as the build draws them, beside the program.
void AirportMapFixture::prepareData() {
  const std::filesystem::path images = std::filesystem::path(ALM_GENERATED_DIR) / "Images";
  for (const char* type : {"cess", "plane"}) {
    for (int n = 0; n < 8; ++n) {
      // Yields cess0.gif to cess7.gif and plane0.gif to plane7.gif, the names that the icon-file
      // refresh expects.
      const std::string name = type + std::to_string(n) + ".gif";
      std::ifstream in(images / name, std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      put(std::string(kProgramFolder) + "\\Images\\" + name, bytes.str());
    }
  }
}

void AirportMapFixture::afterStartUp() {
  std::vector<quickflight::AirportRecord> airports(std::begin(kNeighbours), std::end(kNeighbours));
  // KFIX goes in at index 3, so the table holds nine records and the fixture airport is not first.
  airports.insert(airports.begin() + 3, FixtureAirport());
  useAirports(airports);
  useStations({std::begin(kStations), std::end(kStations)});
}

// The whole table is cleared first, so no record from an earlier call survives past the new last
// index. airportLast is the last used index, so an empty list gives -1.
void AirportMapFixture::useAirports(const std::vector<quickflight::AirportRecord>& airports) {
  quickflight::DatabaseState& db = program().databases;
  std::fill(db.airportTable.begin(), db.airportTable.end(), quickflight::AirportRecord{});
  std::copy(airports.begin(), airports.end(), db.airportTable.begin());
  db.airportLast = static_cast<std::int32_t>(airports.size()) - 1;
}

// Same clearing and last-index rule as useAirports, for the VOR table.
void AirportMapFixture::useStations(const std::vector<quickflight::VorRecord>& stations) {
  quickflight::DatabaseState& db = program().databases;
  std::fill(db.vorTable.begin(), db.vorTable.end(), quickflight::VorRecord{});
  std::copy(stations.begin(), stations.end(), db.vorTable.begin());
  db.vorLast = static_cast<std::int32_t>(stations.size()) - 1;
}

void AirportMapFixture::setAirport(const quickflight::AirportRecord& airport,
                                   const std::vector<quickflight::RunwayRecord>& ends) {
  // The window opens only when the program is not loaded or the window is not shown, so repeated
  // calls reuse one window.
  if (!program().alm4Loaded() || !platform().isShown(window())) open();
  auto& p = program();
  // The runway count comes from the ends passed in, not from the record's runwayCount.
  p.airport = quickflight::ChosenAirport{.airportElevation = airport.elevation,
                                         .airportLat = airport.latitude,
                                         .airportLon = airport.longitude,
                                         .airportIcao = std::string(quickflight::TextOf(airport.icao)),
                                         .airportAtisFreq = airport.atisFrequency,
                                         .airportRunwayPos = airport.runwayPos,
                                         .airportRunwayCount = static_cast<int>(ends.size()),
                                         .airportIsSet = true};
  // The runway table is reset so ends from an earlier setAirport do not linger after fewer new
  // ones.
  p.search.runwayTable = {};
  std::copy(ends.begin(), ends.end(), p.search.runwayTable.begin());
  // The first end becomes the selected runway. With no ends the selection is empty.
  p.runway.selectedRunway = ends.empty() ? std::string() : std::string(quickflight::TextOf(ends[0].designator));
  window().Label1.setVisible(false);
  window().aptmap.setEnabled(true);
  namespace b = quickflight::alm4_buttons;
  // Only zoom in, zoom out and the aircraft-select button are enabled here.
  for (std::size_t button : {b::ZoomIn, b::ZoomOut, b::selacft}) {
    common::SetButtonState(p.alm4Buttons[button], common::kButtonEnabled);
  }
  // Bounds follow the new airport and the current range, and they are computed before the map is
  // reset.
  quickflight::ComputeMapBounds(p);
  quickflight::ResetAirportMap(p, window());
  // Position is the only readiness flag left false.
  p.quickFlight.readiness = quickflight::ReadinessFlags{.airport = true, .aircraft = true, .position = false, .altitude = true,
                                                        .airspeed = true, .heading = true};
}

// Changing mapRange alone leaves the bounds stale, so they are recomputed at once.
void AirportMapFixture::useRange(float range) {
  program().map.mapRange = range;
  quickflight::ComputeMapBounds(program());
}

// Counts exact pixel matches over the whole map bitmap, so blended pixels near the colour are not
// counted.
int AirportMapFixture::pixelsOf(gfx::Color color) {
  const gfx::Pixel wanted = gfx::ToPixel(color);
  const auto& pixels = mapBitmap().pixels();
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), wanted));
}

gfx::Bitmap AirportMapFixture::iconPicture(const std::string& name) {
  // A missing or unreadable file gives an empty bitmap instead of a failure.
  return common::LoadPictureFile(platform(), std::string(kProgramFolder) + "\\Images\\" + name).value_or(gfx::Bitmap{});
}

}  // namespace alm::testing
