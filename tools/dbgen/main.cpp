// dbgen: converts the world navigation data (data/world), with the geomagnetic model for the
// runways' magnetic variation, into the program's airport, runway and
// VOR databases, Data/ALM_APT.bin, Data/ALM_RWY.bin and Data/ALM_VOR.bin under the output folder,
// and writes their record counts into database_counts.txt beside the Data folder for the tests.
// The same input always gives the same bytes.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/dbgen/airport_runways.h"
#include "tools/dbgen/database_conversion.h"
#include "tools/dbgen/database_packing.h"
#include "tools/dbgen/geomagnetic_model.h"
#include "tools/dbgen/output_files.h"
#include "tools/dbgen/world_data.h"

namespace {

namespace fs = std::filesystem;
using namespace alm::dbgen;

constexpr char kCountsFile[] = "database_counts.txt";

struct WorldFiles {
  std::string airports, runways, navaids, frequencies, model;
};

bool ReadWorldFiles(const fs::path& folder, WorldFiles& files) {
  const struct {
    const char* name;
    std::string* text;
  } table[] = {{"airports.csv", &files.airports},
               {"runways.csv", &files.runways},
               {"navaids.csv", &files.navaids},
               {"airport-frequencies.csv", &files.frequencies},
               {"IGRF13.shc", &files.model}};
  for (const auto& entry : table) {
    auto text = ReadWholeFile(folder / entry.name);
    if (!text) {
      std::fprintf(stderr, "dbgen: cannot read %s\n", (folder / entry.name).string().c_str());
      return false;
    }
    *entry.text = std::move(*text);
  }
  return true;
}

std::string CountsText(const ConvertedDatabases& databases) {
  return "airports " + std::to_string(databases.airports.size()) + "\nrunway_ends " +
         std::to_string(databases.runwayEnds.size()) + "\nvor_stations " + std::to_string(databases.stations.size()) +
         "\n";
}

bool WriteDatabases(const fs::path& output, const ConvertedDatabases& databases) {
  const fs::path data = output / "Data";
  const std::string counts = CountsText(databases);
  return WriteIfChanged(data / "ALM_APT.bin", PackAirports(databases.airports)) &&
         WriteIfChanged(data / "ALM_RWY.bin", PackRunwayEnds(databases.runwayEnds)) &&
         WriteIfChanged(data / "ALM_VOR.bin", PackStations(databases.stations)) &&
         WriteIfChanged(output / kCountsFile,
                        std::span(reinterpret_cast<const std::uint8_t*>(counts.data()), counts.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dbgen <world data folder> <output folder>\n");
    return 2;
  }
  WorldFiles files;
  if (!ReadWorldFiles(argv[1], files)) return 1;
  std::string error;
  const auto data = ReadWorldData({files.airports, files.runways, files.navaids, files.frequencies}, error);
  if (!data) {
    std::fprintf(stderr, "dbgen: %s\n", error.c_str());
    return 1;
  }
  const auto model = GeomagneticModel::FromShc(files.model, kVariationEpoch, error);
  if (!model) {
    std::fprintf(stderr, "dbgen: %s\n", error.c_str());
    return 1;
  }
  const ConvertedDatabases databases = ConvertWorldData(*data, *model);
  if (!WriteDatabases(argv[2], databases)) {
    std::fprintf(stderr, "dbgen: cannot write the databases under %s\n", argv[2]);
    return 1;
  }
  std::printf("Databases: %zu airports, %zu runway ends, %zu VOR stations\n", databases.airports.size(),
              databases.runwayEnds.size(), databases.stations.size());
  const ConversionCounts& c = databases.counts;
  std::printf("Left out: %zu runways of zero length, %zu runways without a free pair of designators, %zu runways "
              "beyond an airport's %zu, %zu stations outside the VOR band or out of service; %zu runways given "
              "designators other than the data's\n",
              c.zeroLengthRunways, c.undesignatedRunways, c.runwaysBeyondTheList, kMostRunwaysPerAirport,
              c.untunableStations, c.renamedRunways);
  return 0;
}
