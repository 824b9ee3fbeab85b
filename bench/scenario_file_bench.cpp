// A scenario file carries a whole flight file; with a large one (1 MB) saving and reading it should
// cost little more than moving the same bytes once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/application.h"
#include "app/main.h"
#include "bench/bench_machine.h"
#include "common/atomic_write.h"
#include "gfx/bmp_writer.h"
#include "platform/headless/headless_platform.h"
#include "scenarios/main_window.h"
#include "scenarios/scenario_editing.h"
#include "scenarios/scenario_editor.h"
#include "scenarios/scenario_file.h"

namespace {

namespace fs = std::filesystem;

using alm::bench::kProgramFolder;
constexpr char kPilots[] = "C:\\FS2000\\Pilots\\";
constexpr char kScenarioName[] = "Bench";
constexpr std::size_t kFlightBytes = 1024 * 1024;
constexpr std::uint64_t kMaxCopyBytes = 64ULL * 1024 * 1024;

// A flight file's look: sections of key lines, repeated up to the size.
std::string LargeFlightFile() {
  std::string text = "[MAIN]\r\nTitle=Long haul\r\n[PLANE]\r\nAIRCRAFT=Boeing 777-300\r\n";
  for (int n = 0; text.size() < kFlightBytes; ++n) {
    text += "[WAYPOINT." + std::to_string(n) + "]\r\nLat=N47 27.5\r\nLon=W122 18.5\r\nAlt=+012500.00\r\n";
  }
  text.resize(kFlightBytes);
  return text;
}

// The program on a headless machine with the scenario editor open on a new scenario: a 1 MB flight,
// a weather file and a picture chosen, name and description typed.
class EditorOnNewScenario {
 public:
  EditorOnNewScenario()
      : root_(alm::bench::FreshBenchRoot()), platform_(root_) {
    auto& files = platform_.files();
    platform_.setProgramFolder(kProgramFolder);
    alm::bench::PutInstalledProgramAndSimulator(files);
    files.putFile(std::string(kPilots) + "Long.FLT", LargeFlightFile());
    files.putFile(std::string(kPilots) + "Calm.WX", std::string(4096, 'w'));
    const auto picture = alm::gfx::EncodeBmp24(alm::gfx::Bitmap(280, 210, {90, 120, 200, 255}));
    files.putFile(std::string(kProgramFolder) + "\\Images\\Chosen.bmp", std::string(picture.begin(), picture.end()));

    app_ = std::make_unique<alm::app::Application>(platform_);
    platform_.attachUi(app_->ui());
    alm::app::Application& a = *app_;
    if (!platform_.runEvent([&a] { alm::app::Main(a); })) throw std::runtime_error("start-up ended the program");
    platform_.click(a.form1().newscnPIC);
    a.currentFile = "Long.FLT";
    a.editor.scenarioWeatherFile = "Calm.WX";
    a.editor.scenarioPicturePath = std::string(kProgramFolder) + "\\Images\\Chosen.bmp";
    a.editor.scenarioName = kScenarioName;
    a.form3().Text1.setText("A long flight across the continent, with every waypoint of the route.");
  }
  ~EditorOnNewScenario() {
    platform_.detachUi();
    app_.reset();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  EditorOnNewScenario(const EditorOnNewScenario&) = delete;
  EditorOnNewScenario& operator=(const EditorOnNewScenario&) = delete;

  alm::app::Application& app() { return *app_; }
  alm::headless::HeadlessPlatform& platform() { return platform_; }
  std::string scenarioFile() { return alm::scenarios::ScenarioPath(*app_, std::string(kScenarioName) + ".scn"); }
  bool save() { return alm::scenarios::SaveScenario(*app_, app_->form3(), alm::scenarios::ScenarioSave::New); }

 private:
  fs::path root_;
  alm::headless::HeadlessPlatform platform_;
  std::unique_ptr<alm::app::Application> app_;
};

void ReportBytes(benchmark::State& state, EditorOnNewScenario& machine) {
  const auto length = machine.platform().fileLength(machine.scenarioFile()).value_or(0);
  state.counters["file_bytes"] = static_cast<double>(length);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * length));
}

void BM_SaveScenarioWithLargeFlight(benchmark::State& state) {
  EditorOnNewScenario machine;
  for (auto _ : state) {
    if (!machine.save()) state.SkipWithError("the save failed");
  }
  ReportBytes(state, machine);
}
BENCHMARK(BM_SaveScenarioWithLargeFlight)->Unit(benchmark::kMicrosecond);

void BM_ReadScenarioWithLargeFlight(benchmark::State& state) {
  EditorOnNewScenario machine;
  if (!machine.save()) throw std::runtime_error("the save failed");
  const std::string name = std::string(kScenarioName) + ".scn";
  for (auto _ : state) {
    auto read = alm::scenarios::ReadScenarioFile(machine.app(), name);
    if (read.status != alm::scenarios::ScenarioReadStatus::Read) state.SkipWithError("the read failed");
    benchmark::DoNotOptimize(read);
  }
  ReportBytes(state, machine);
}
BENCHMARK(BM_ReadScenarioWithLargeFlight)->Unit(benchmark::kMicrosecond);

// The floor: the same bytes copied by the platform, and read by it, once.
void BM_PlainCopyOfTheScenarioBytes(benchmark::State& state) {
  EditorOnNewScenario machine;
  if (!machine.save()) throw std::runtime_error("the save failed");
  const std::string copy = std::string(kProgramFolder) + "\\Scenarios\\Copy.scn";
  for (auto _ : state) {
    if (!machine.platform().copyFile(machine.scenarioFile(), copy)) state.SkipWithError("the copy failed");
  }
  ReportBytes(state, machine);
}
BENCHMARK(BM_PlainCopyOfTheScenarioBytes)->Unit(benchmark::kMicrosecond);

// What the save is measured against: the same bytes copied as safely as the save writes them, into
// a new file that is flushed and then renamed over the copy. Goal: the save within 1.5x of this.
void BM_DurablePlainCopyOfTheScenarioBytes(benchmark::State& state) {
  EditorOnNewScenario machine;
  if (!machine.save()) throw std::runtime_error("the save failed");
  const std::string copy = std::string(kProgramFolder) + "\\Scenarios\\Copy.scn";
  for (auto _ : state) {
    if (!alm::common::CopyFileAtomically(machine.platform(), machine.scenarioFile(), copy, kMaxCopyBytes)) {
      state.SkipWithError("the copy failed");
    }
  }
  ReportBytes(state, machine);
}
BENCHMARK(BM_DurablePlainCopyOfTheScenarioBytes)->Unit(benchmark::kMicrosecond);

void BM_PlainReadOfTheScenarioBytes(benchmark::State& state) {
  EditorOnNewScenario machine;
  if (!machine.save()) throw std::runtime_error("the save failed");
  for (auto _ : state) benchmark::DoNotOptimize(machine.platform().readFile(machine.scenarioFile()));
  ReportBytes(state, machine);
}
BENCHMARK(BM_PlainReadOfTheScenarioBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
