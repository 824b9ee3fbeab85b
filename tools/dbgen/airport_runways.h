// The runway ends of every airport as the runway database writes them: two records a runway, each
// with its designator, position, true heading and magnetic variation.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "quickflight/database_records.h"
#include "tools/dbgen/geomagnetic_model.h"
#include "tools/dbgen/world_data.h"

namespace alm::dbgen {

// The airport's Set reads at most this many runway ends; runways beyond it would be lost halfway.
inline constexpr std::size_t kMostRunwaysPerAirport = 25;

// By airport ident, only airports with at least one runway: the ends of each runway one after the
// other, the low end first, the runways in the data's order.
using RunwayEndsByAirport = std::map<std::string, std::vector<quickflight::RunwayRecord>>;

struct AirportRunways {
  RunwayEndsByAirport ends;
  std::size_t zeroLength = 0;    // open, placed runways whose ends stand at one point, left out
  std::size_t undesignated = 0;  // runways left without a free pair of designators, left out
  std::size_t renamed = 0;       // runways written with designators other than the data's idents
  std::size_t beyondTheList = 0;  // runways past an airport's first kMostRunwaysPerAirport, left out
};

// Every usable runway that gets a pair of designators, its variation from the model at each end.
AirportRunways RunwaysOfAirports(const WorldData& data, const GeomagneticModel& model);

}  // namespace alm::dbgen
