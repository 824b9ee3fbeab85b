// The world data turned into the records of the program's three databases.
#pragma once

#include <cstddef>
#include <vector>

#include "quickflight/database_records.h"
#include "tools/dbgen/geomagnetic_model.h"
#include "tools/dbgen/world_data.h"

namespace alm::dbgen {

// What the conversion left out or changed, for its report.
struct ConversionCounts {
  std::size_t zeroLengthRunways = 0;
  std::size_t undesignatedRunways = 0;
  std::size_t renamedRunways = 0;
  std::size_t runwaysBeyondTheList = 0;
  std::size_t untunableStations = 0;
};

struct ConvertedDatabases {
  std::vector<quickflight::AirportRecord> airports;
  std::vector<quickflight::RunwayRecord> runwayEnds;
  std::vector<quickflight::VorRecord> stations;
  ConversionCounts counts;
};

// Airports in the search's order (see SelectAirports), each pointing at its runway ends; two ends
// for each usable runway, in the airports' order, each with its variation from the model; the
// tunable VOR stations in the data's order. At most as many airports and stations as the program's
// tables hold.
ConvertedDatabases ConvertWorldData(const WorldData& data, const GeomagneticModel& model);

}  // namespace alm::dbgen
