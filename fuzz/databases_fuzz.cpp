// The airport, VOR and runway databases are files beside the program that anyone can replace: any
// bytes of any length unpack without reading outside the block, load into the tables with a last
// index inside them, and give a runway record wherever the position points.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "quickflight/database_files.h"
#include "quickflight/database_loader.h"
#include "quickflight/database_unpack.h"
#include "quickflight/runway_database.h"

namespace {

using namespace alm::quickflight;

constexpr char kProgram[] = "C:\\Aerolume";

std::filesystem::path FreshRoot() {
  auto root = std::filesystem::temp_directory_path() / ("alm-fuzz-databases-" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(root);
  return root;
}

// One disk for the whole run, gone when the run ends. Each input gets a machine of its own on it,
// so that nothing the machine records outlives the input.
struct FuzzDisk {
  std::filesystem::path root = FreshRoot();
  std::vector<std::filesystem::path> databaseFiles;
  FuzzDisk() {
    alm::headless::HeadlessPlatform platform(root);
    platform.files().makeFolder("C:\\Aerolume\\Data");
    for (const char* file : {kAirportDatabaseFile, kVorDatabaseFile, kRunwayDatabaseFile}) {
      const std::string path = DatabasePath(kProgram, file);
      platform.files().putFile(path, "");
      databaseFiles.push_back(*platform.files().realPath(path));
    }
  }
  // Each database file holds the input; written straight to the disk, which is quicker than
  // through the machine's set-up helpers.
  void putInput(const std::uint8_t* data, std::size_t size) const {
    for (const auto& file : databaseFiles) {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
  }
  ~FuzzDisk() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
};

FuzzDisk& Disk() {
  static FuzzDisk disk;
  return disk;
}

DatabaseState& Tables() {
  static auto* state = new DatabaseState();
  return *state;
}

std::int32_t Int32At(const std::uint8_t* data, std::size_t size, std::size_t at) {
  std::uint32_t value = 0;
  if (at + sizeof(value) <= size) std::memcpy(&value, data + at, sizeof(value));
  return static_cast<std::int32_t>(value);
}

template <class Record>
void CheckLoaded(const std::vector<Record>& table, std::int32_t last, std::size_t recordSize, std::size_t size) {
  const std::size_t whole = std::min(size / recordSize, table.size());
  if (last != static_cast<std::int32_t>(whole) - 1) std::abort();
  if (whole < table.size() && !(table[whole] == Record{})) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);

  // The pure unpackers, on tables smaller and larger than the block holds.
  std::vector<AirportRecord> airports(3);
  std::vector<VorRecord> stations(3);
  if (UnpackAirportRecords(bytes, airports) > airports.size()) std::abort();
  if (UnpackVorRecords(bytes, stations) > stations.size()) std::abort();
  (void)DecodeRunwayRecord(bytes);

  // The loaders and the runway read through the platform, the input being each file.
  const FuzzDisk& disk = Disk();
  disk.putInput(data, size);
  alm::headless::HeadlessPlatform machine(disk.root);
  DatabaseState& tables = Tables();
  LoadAirportDatabase(machine, kProgram, tables);
  LoadVorDatabase(machine, kProgram, tables);
  CheckLoaded(tables.airportTable, tables.airportLast, kAirportRecordSize, size);
  CheckLoaded(tables.vorTable, tables.vorLast, kVorRecordSize, size);
  (void)ReadRunwayRecord(machine, DatabasePath(kProgram, kRunwayDatabaseFile), Int32At(data, size, 56),
                         Int32At(data, size, 60));
  return 0;
}
