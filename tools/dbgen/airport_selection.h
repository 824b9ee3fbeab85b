// Which airports go into the airport database and in which order. The order is the order in which
// the program's search lists its matches, and the first match is what Enter sets: airports that can
// be flown from come first, the big ones before the small, so that "kennedy" offers KJFK first.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/dbgen/airport_runways.h"
#include "tools/dbgen/world_data.h"

namespace alm::dbgen {

// Longer local codes would collide once blank-filled to the database's 4 characters.
inline constexpr std::size_t kMostIdentCharacters = 4;

// The airports with an ident of 1 to 4 characters, at most `most` of them. When there are more,
// those kept are the ones a pilot would miss most: those with runways in the runway database, then
// large, medium and small airports and the rest, and within that the longest open runway of the
// data (with or without end positions), so that the cut does not fall by the alphabet. They are
// listed with runways first, then by type, then by ident.
std::vector<const WorldAirport*> SelectAirports(const WorldData& data, const RunwayEndsByAirport& runways,
                                                std::size_t most);

}  // namespace alm::dbgen
