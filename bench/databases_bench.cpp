// Start-up loads the shipped airport and VOR databases once; the load should cost little more than
// reading the same bytes into memory (goal: at most 1.5 times the plain read).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bench/bench_machine.h"
#include "platform/headless/headless_platform.h"
#include "quickflight/base/database_files.h"
#include "quickflight/base/database_loader.h"

namespace {

using namespace alm::quickflight;
namespace fs = std::filesystem;

// A program folder holding the databases the build generated.
class DatabaseMachine {
 public:
  DatabaseMachine() : root_(alm::bench::FreshBenchRoot()), platform_(root_) {
    const struct {
      const char* inProgram;
      const char* generated;
    } files[] = {{kAirportDatabaseFile, "ALM_APT.bin"}, {kVorDatabaseFile, "ALM_VOR.bin"}};
    for (const auto& file : files) {
      std::ifstream in(fs::path(ALM_GENERATED_DIR) / "Data" / file.generated, std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      platform_.files().putFile(DatabasePath(alm::bench::kProgramFolder, file.inProgram), bytes.str());
    }
  }
  ~DatabaseMachine() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  alm::headless::HeadlessPlatform& platform() { return platform_; }

 private:
  fs::path root_;
  alm::headless::HeadlessPlatform platform_;
};

void BM_LoadBothTables(benchmark::State& state) {
  DatabaseMachine machine;
  auto tables = std::make_unique<DatabaseState>();
  for (auto _ : state) {
    LoadAirportDatabase(machine.platform(), alm::bench::kProgramFolder, *tables);
    LoadVorDatabase(machine.platform(), alm::bench::kProgramFolder, *tables);
    benchmark::DoNotOptimize(tables->airportTable.data());
  }
  state.counters["airports"] = tables->airportLast + 1;
  state.counters["vor_stations"] = tables->vorLast + 1;
}
BENCHMARK(BM_LoadBothTables)->Unit(benchmark::kMicrosecond);

// The same two files read whole into memory through the same platform, and nothing else.
void BM_PlainReadOfTheSameBytes(benchmark::State& state) {
  DatabaseMachine machine;
  for (auto _ : state) {
    auto airports = machine.platform().readFile(DatabasePath(alm::bench::kProgramFolder, kAirportDatabaseFile));
    auto stations = machine.platform().readFile(DatabasePath(alm::bench::kProgramFolder, kVorDatabaseFile));
    benchmark::DoNotOptimize(airports->data());
    benchmark::DoNotOptimize(stations->data());
  }
}
BENCHMARK(BM_PlainReadOfTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
