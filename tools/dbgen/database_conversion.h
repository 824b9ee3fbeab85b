// The world data turned into the records of the program's three databases.
#pragma once

#include <vector>

#include "quickflight/database_records.h"
#include "tools/dbgen/world_data.h"

namespace alm::dbgen {

struct ConvertedDatabases {
  std::vector<quickflight::AirportRecord> airports;
  std::vector<quickflight::RunwayRecord> runwayEnds;
  std::vector<quickflight::VorRecord> stations;
};

// Airports in the search's order (see SelectAirports), each pointing at its runway ends; two ends
// for each usable runway, in the airports' order, with the area's magnetic variation; every VOR
// station in the data's order. At most as many airports and stations as the program's tables hold.
ConvertedDatabases ConvertWorldData(const WorldData& data);

}  // namespace alm::dbgen
