// Writes a quick flight as the quick-flight OK would, for the end-to-end tests to hand to the
// stand-in simulator: Seattle-Tacoma, a start north-west of the field, heading 340 true.
// Usage: quickflight_sample ROOT, where ROOT/C is the machine's drive C: holding the program folder
// Aerolume (with its Data templates) and the simulator folder FS2000.
#include <cstdio>
#include <string>

#include "platform/headless/headless_platform.h"
#include "quickflight/base/flight_writer.h"
#include "support/quick_flight_start_builder.h"

namespace {

alm::quickflight::QuickFlightStart SeattleStart() {
  return alm::testing::StartBuilder()
      .airport(47.449f, -122.3093f, 433, 118.0f).atis(true)
      .runway(110.3f, 324.0f, 16.0f).station(116.8f, 141.0)
      .instruments(340, 3000, 120).aircraft("Cessna Skylane 182S")
      .position({"N", 47, 30, 0}, {"W", 122, 20, 0}).dateTime("Summer", "Mid-day");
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
