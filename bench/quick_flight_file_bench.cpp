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
#include "quickflight/base/flight_writer.h"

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
  return {.airportLat = 40.6398f,
          .airportLon = -73.7789f,
          .airportElevation = 13,
          .airportAtisFreq = 128.725f,
          .setAtisOnQf = true,
          .ilsFreq = 109.5f,
          .ilsCourse = 43.0f,
          .runwayMagVariation = 347.0f,
          .selectedVorFrequency = 115.9f,
          .vorCourse = 41.0,
          .quickFlightHeading = 220,
          .quickFlightAltitude = 3000,
          .quickFlightAirspeed = 120,
          .quickFlightAircraft = "Cessna Skylane 182S",
          .startLat = {"N", 40, 30, 0},
          .startLon = {"W", 73, 54, 0},
          .season = "Summer",
          .timeOfDay = "Mid-day"};
}

void RunPreparation(benchmark::State& state, const std::string& flightTemplate) {
  const auto root = alm::bench::FreshBenchRoot();
  {
    alm::headless::HeadlessPlatform platform(root);
    auto& files = platform.files();
    files.putFile(std::string(kProgramFolder) + "\\Data\\Default.flt", flightTemplate);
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

void BM_QuickFlightPreparation(benchmark::State& state) { RunPreparation(state, GeneratedFile("Default.flt")); }
BENCHMARK(BM_QuickFlightPreparation)->Unit(benchmark::kMillisecond);

// The longest template the writer takes, the shipped one followed by line breaks: the keys are set in
// one pass over it, so it costs about one read and one write of its size, where a pass a key took
// seconds.
void BM_QuickFlightPreparationOfTheLongestTemplate(benchmark::State& state) {
  std::string longest = GeneratedFile("Default.flt");
  longest.append(alm::quickflight::kMaxFlightTemplateBytes - longest.size(), '\n');
  RunPreparation(state, longest);
}
BENCHMARK(BM_QuickFlightPreparationOfTheLongestTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
