// The quick-flight OK writes the flight file and copies the weather while the user waits: on the
// shipped template that should cost about one write of a few kilobytes, not one per key.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

#include "bench/bench_machine.h"
#include "common/atomic_write.h"
#include "platform/headless/headless_platform.h"
#include "quickflight/flight_writer.h"

namespace {

using alm::bench::kProgramFolder;
constexpr char kSimFolder[] = "C:\\FS2000";
constexpr std::uint64_t kMaxWeatherBytes = 1 << 24;

std::string GeneratedFile(const std::string& name) {
  std::ifstream in(std::string(ALM_GENERATED_DIR) + "/Data/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("the build generated no " + name);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Kennedy, a start south-west of the field.
alm::quickflight::QuickFlightStart KennedyStart() {
  alm::quickflight::QuickFlightStart s;
  s.AirportLat = 40.6398f;
  s.AirportLon = -73.7789f;
  s.AirportElevation = 13;
  s.AirportAtisFreq = 128.725f;
  s.SetAtisOnQf = true;
  s.IlsFreq = 109.5f;
  s.IlsCourse = 43.0f;
  s.RunwayMagVariation = 347.0f;
  s.SelectedVorFrequency = 115.9f;
  s.VorCourse = 41.0;
  s.QuickFlightHeading = 220;
  s.QuickFlightAltitude = 3000;
  s.QuickFlightAirspeed = 120;
  s.QuickFlightAircraft = "Cessna Skylane 182S";
  s.StartLatHemisphere = "N";
  s.StartLatDeg = 40;
  s.StartLatMin = 30;
  s.StartLonHemisphere = "W";
  s.StartLonDeg = 73;
  s.StartLonMin = 54;
  s.Season = "Summer";
  s.TimeOfDay = "Mid-day";
  return s;
}

void BM_QuickFlightPreparation(benchmark::State& state) {
  const auto root = alm::bench::FreshBenchRoot();
  {
    alm::headless::HeadlessPlatform platform(root);
    auto& files = platform.files();
    files.putFile(std::string(kProgramFolder) + "\\Data\\Default.flt", GeneratedFile("Default.flt"));
    files.putFile(std::string(kProgramFolder) + "\\Data\\Default.WX", GeneratedFile("Default.WX"));
    files.makeFolder(std::string(kSimFolder) + "\\Pilots");
    const auto start = KennedyStart();
    std::string currentFile;
    for (auto _ : state) {
      alm::quickflight::WriteQuickFlightFile(platform, start, kProgramFolder, kSimFolder, currentFile);
      alm::common::CopyFileAtomically(platform, std::string(kProgramFolder) + "\\Data\\Default.WX",
                                      std::string(kSimFolder) + "\\Pilots\\Aerolume.WX", kMaxWeatherBytes);
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}
BENCHMARK(BM_QuickFlightPreparation)->Unit(benchmark::kMillisecond);

}  // namespace
