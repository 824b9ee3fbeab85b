// Which airports go into the airport database and in which order. The order is the order in which
// the program's search lists its matches, and the first match is what Enter sets: airports that can
// be flown from come first, the big ones before the small, so that "kennedy" offers KJFK first.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "tools/dbgen/world_data.h"

namespace alm::dbgen {

// Longer local codes would collide once blank-filled to the database's 4 characters.
inline constexpr std::size_t kMostIdentCharacters = 4;

// The usable runways of each airport, by ident, in the data's order.
using RunwaysByAirport = std::map<std::string, std::vector<const WorldRunway*>>;
RunwaysByAirport UsableRunwaysByAirport(const WorldData& data);

// The airports with an ident of 1 to 4 characters: first those with at least one usable runway,
// then the others; within each group large, medium and small airports, then the rest; within a type
// by ident. At most `most` of them.
std::vector<const WorldAirport*> SelectAirports(const WorldData& data, const RunwaysByAirport& runways,
                                                std::size_t most);

}  // namespace alm::dbgen
