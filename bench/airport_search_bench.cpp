// A keystroke in the search box scans the whole airport table with a yield before each airport;
// the scan with its yields and its list additions should cost little more than the bare test of the
// text against the same 22001 display keys (goal: at most 1.5 times the bare test).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/main.h"
#include "bench/bench_machine.h"
#include "platform/headless/headless_platform.h"
#include "quickflight/base/airport_keys.h"
#include "quickflight/search/airport_search.h"
#include "quickflight/base/database_files.h"
#include "quickflight/window/quick_flight_window.h"

namespace {

namespace fs = std::filesystem;
namespace qf = alm::quickflight;
using alm::bench::kProgramFolder;

constexpr char kTypedText[] = "ken";

// The program started on a headless machine with the shipped databases beside it.
class StartedProgram {
 public:
  StartedProgram() : root_(alm::bench::FreshBenchRoot()), platform_(root_) {
    platform_.setProgramFolder(kProgramFolder);
    alm::bench::PutInstalledProgramAndSimulator(platform_.files());
    for (const char* file : {qf::kAirportDatabaseFile, qf::kVorDatabaseFile, qf::kRunwayDatabaseFile}) {
      const std::string relative(file);
      std::ifstream in(fs::path(ALM_GENERATED_DIR) / "Data" / relative.substr(relative.find('\\') + 1), std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      platform_.files().putFile(qf::DatabasePath(kProgramFolder, file), bytes.str());
    }
    app_ = std::make_unique<alm::app::Application>(platform_);
    platform_.attachUi(app_->ui());
    alm::app::Application& a = *app_;
    if (!platform_.runEvent([&a] { alm::app::Main(a); })) throw std::runtime_error("start-up ended the program");
  }
  ~StartedProgram() {
    platform_.detachUi();
    app_.reset();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  alm::app::Application& app() { return *app_; }
  alm::headless::HeadlessPlatform& platform() { return platform_; }

 private:
  fs::path root_;
  alm::headless::HeadlessPlatform platform_;
  std::unique_ptr<alm::app::Application> app_;
};

// The search as a keystroke runs it: list and flags cleared, every airport tested after its yield,
// the matches added to the list.
void BM_SearchScanOfTheShippedTable(benchmark::State& state) {
  StartedProgram program;
  alm::app::Application& app = program.app();
  qf::Alm4& window = app.alm4();
  window.AptTEXT.setText(kTypedText);
  const std::uint64_t looksBefore = program.platform().queueLooks();
  for (auto _ : state) {
    qf::SearchAirports(app, window);
    benchmark::DoNotOptimize(window.aptCOMBO.listCount());
  }
  state.counters["airports"] = app.databases.airportLast + 1;
  state.counters["matches"] = window.aptCOMBO.listCount();
  state.counters["queue_looks"] = benchmark::Counter(
      static_cast<double>(program.platform().queueLooks() - looksBefore) / static_cast<double>(state.iterations() + 1));
}
BENCHMARK(BM_SearchScanOfTheShippedTable)->Unit(benchmark::kMicrosecond);

// The same text tested against the same display keys, built beforehand, and nothing else.
void BM_BareSubstringTestOfTheSameKeys(benchmark::State& state) {
  StartedProgram program;
  const qf::DatabaseState& tables = program.app().databases;
  std::vector<std::string> keys;
  for (std::int32_t i = 0; i <= tables.airportLast; ++i) keys.push_back(qf::DisplayKeyOf(tables.airportTable[static_cast<std::size_t>(i)]));
  const qf::KeySearch search(kTypedText);
  int matches = 0;
  for (auto _ : state) {
    matches = 0;
    for (const std::string& key : keys) matches += search.foundIn(key) ? 1 : 0;
    benchmark::DoNotOptimize(matches);
  }
  state.counters["airports"] = static_cast<double>(keys.size());
  state.counters["matches"] = matches;
}
BENCHMARK(BM_BareSubstringTestOfTheSameKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
