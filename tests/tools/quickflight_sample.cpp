// Writes a quick flight as the quick-flight OK would, for the end-to-end tests to hand to the
// stand-in simulator: Seattle-Tacoma, a start north-west of the field, heading 340 true.
// Usage: quickflight_sample ROOT, where ROOT/C is the machine's drive C: holding the program folder
// Aerolume (with its Data templates) and the simulator folder FS2000.
#include <cstdio>
#include <string>

#include "platform/headless/headless_platform.h"
#include "quickflight/base/flight_writer.h"

namespace {

alm::quickflight::QuickFlightStart SeattleStart() {
  alm::quickflight::QuickFlightStart s;
  s.AirportLat = 47.449f;
  s.AirportLon = -122.3093f;
  s.AirportElevation = 433;
  s.AirportAtisFreq = 118.0f;
  s.SetAtisOnQf = true;
  s.IlsFreq = 110.3f;
  s.IlsCourse = 324.0f;
  s.RunwayMagVariation = 16.0f;
  s.SelectedVorFrequency = 116.8f;
  s.VorCourse = 141.0;
  s.QuickFlightHeading = 340;
  s.QuickFlightAltitude = 3000;
  s.QuickFlightAirspeed = 120;
  s.QuickFlightAircraft = "Cessna Skylane 182S";
  s.StartLatHemisphere = "N";
  s.StartLatDeg = 47;
  s.StartLatMin = 30;
  s.StartLatSec = 0;
  s.StartLonHemisphere = "W";
  s.StartLonDeg = 122;
  s.StartLonMin = 20;
  s.StartLonSec = 0;
  s.Season = "Summer";
  s.TimeOfDay = "Mid-day";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quickflight_sample ROOT\n");
    return 2;
  }
  alm::headless::HeadlessPlatform platform(argv[1]);
  std::string currentFile;
  alm::quickflight::WriteQuickFlightFile(platform, SeattleStart(), "C:\\Aerolume", "C:\\FS2000", currentFile);
  if (!platform.fileExists(currentFile)) {
    std::fprintf(stderr, "no flight written at %s\n", currentFile.c_str());
    return 1;
  }
  std::printf("%s\n", currentFile.c_str());
  return 0;
}
