// Every mouse move over the heading dial and every runway choice draws the airport map whole. The
// whole drawing around Kennedy at 160 nm from the shipped tables (about 800 airports and 80
// stations on the map's square) should cost under 2 ms and at most 10 times the bare in-view scan
// of both tables, which every drawing makes anyway.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/application.h"
#include "app/main.h"
#include "bench/bench_machine.h"
#include "platform/headless/headless_platform.h"
#include "quickflight/map/airport_map.h"
#include "quickflight/base/database_files.h"
#include "quickflight/base/map_geometry.h"
#include "quickflight/window/quick_flight_window.h"
#include "quickflight/base/runway_database.h"

namespace {

using alm::bench::kProgramFolder;
namespace fs = std::filesystem;
namespace qf = alm::quickflight;

constexpr float kWidestRange = 160;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The program started with the shipped databases and icons, Kennedy chosen at 160 nm as Set
// leaves it.
class KennedyOnTheMap {
 public:
  KennedyOnTheMap() : root_(alm::bench::FreshBenchRoot()), platform_(root_) {
    platform_.setProgramFolder(kProgramFolder);
    alm::bench::PutInstalledProgramAndSimulator(platform_.files());
    const fs::path generated = ALM_GENERATED_DIR;
    for (const char* file : {"ALM_APT.bin", "ALM_VOR.bin", "ALM_RWY.bin"}) {
      platform_.files().putFile(std::string(kProgramFolder) + "\\Data\\" + file, FileBytes(generated / "Data" / file));
    }
    for (int n = 0; n < 8; ++n) {
      const std::string icon = "cess" + std::to_string(n) + ".gif";
      platform_.files().putFile(std::string(kProgramFolder) + "\\Images\\" + icon, FileBytes(generated / "Images" / icon));
    }
    app_ = std::make_unique<alm::app::Application>(platform_);
    platform_.attachUi(app_->ui());
    alm::app::Application& a = *app_;
    if (!platform_.runEvent([&a] { alm::app::Main(a); })) throw std::runtime_error("start-up ended the program");
    chooseKennedy();
  }
  ~KennedyOnTheMap() {
    platform_.detachUi();
    app_.reset();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  KennedyOnTheMap(const KennedyOnTheMap&) = delete;
  KennedyOnTheMap& operator=(const KennedyOnTheMap&) = delete;

  alm::app::Application& program() { return *app_; }
  qf::Alm4& window() { return app_->alm4(); }

 private:
  void chooseKennedy() {
    alm::app::Application& p = *app_;
    const qf::DatabaseState& db = p.databases;
    for (std::int32_t i = 0; i <= db.airportLast; ++i) {
      const qf::AirportRecord& a = db.airportTable[static_cast<std::size_t>(i)];
      if (qf::TextOf(a.icao) != "KJFK") continue;
      p.airport = {.airportElevation = a.elevation, .airportLat = a.latitude, .airportLon = a.longitude,
                   .airportIcao = "KJFK", .airportAtisFreq = a.atisFrequency, .airportRunwayPos = a.runwayPos,
                   .airportRunwayCount = a.runwayCount, .airportIsSet = true};
      break;
    }
    if (p.airport.airportIcao.empty()) throw std::runtime_error("no KJFK in the shipped airports");
    const std::string runways = qf::DatabasePath(kProgramFolder, qf::kRunwayDatabaseFile);
    for (int k = 0; k < p.airport.airportRunwayCount && k < static_cast<int>(qf::kRunwayTableSize); ++k) {
      p.search.runwayTable[static_cast<std::size_t>(k)] =
          qf::ReadRunwayRecord(platform_, runways, p.airport.airportRunwayPos, k);
    }
    p.map.mapRange = kWidestRange;
    qf::ComputeMapBounds(p);
    qf::ResetAirportMap(p, window());
  }

  fs::path root_;
  alm::headless::HeadlessPlatform platform_;
  std::unique_ptr<alm::app::Application> app_;
};

// What a move over the heading dial costs the map: cleared, drawn whole, the icon of the heading
// read and placed.
void BM_FullRedrawAroundKennedyAt160nm(benchmark::State& state) {
  KennedyOnTheMap machine;
  for (auto _ : state) {
    qf::DrawAircraftOnMap(machine.program(), machine.window(), 150, 230);
    benchmark::DoNotOptimize(machine.window().aptmap.image().pixels().data());
  }
  state.counters["stations"] = machine.program().mapVors.mapVorCount;
}
BENCHMARK(BM_FullRedrawAroundKennedyAt160nm)->Unit(benchmark::kMicrosecond);

// The drawing alone, without the icon's picture.
void BM_MapDrawingAroundKennedyAt160nm(benchmark::State& state) {
  KennedyOnTheMap machine;
  for (auto _ : state) {
    machine.window().aptmap.cls();
    qf::DrawAirportMap(machine.program(), machine.window());
    benchmark::DoNotOptimize(machine.window().aptmap.image().pixels().data());
  }
}
BENCHMARK(BM_MapDrawingAroundKennedyAt160nm)->Unit(benchmark::kMicrosecond);

// The in-view test over every airport and every station, counting, and nothing else.
void BM_BareInViewScanOfBothTables(benchmark::State& state) {
  KennedyOnTheMap machine;
  const qf::DatabaseState& db = machine.program().databases;
  const qf::MapState& map = machine.program().map;
  const double width = machine.window().aptmap.scaleWidth();
  const double height = machine.window().aptmap.scaleHeight();
  int inView = 0;
  for (auto _ : state) {
    inView = 0;
    for (std::int32_t i = 0; i <= db.airportLast; ++i) {
      const qf::AirportRecord& a = db.airportTable[static_cast<std::size_t>(i)];
      inView += qf::PointInView(map, width, height, a.latitude, a.longitude).has_value();
    }
    for (std::int32_t i = 0; i <= db.vorLast; ++i) {
      const qf::VorRecord& v = db.vorTable[static_cast<std::size_t>(i)];
      inView += qf::PointInView(map, width, height, v.latitude, v.longitude).has_value();
    }
    benchmark::DoNotOptimize(inView);
  }
  state.counters["in_view"] = inView;
}
BENCHMARK(BM_BareInViewScanOfBothTables)->Unit(benchmark::kMicrosecond);

}  // namespace
