// The runway ends that go into the runway database: which runways count, how an end's designator
// and true heading are formed.
#pragma once

#include <string>

#include "tools/dbgen/world_data.h"

namespace alm::dbgen {

// An open runway whose two ends both have positions; closed runways and ends without positions
// cannot be drawn or flown to.
bool IsUsableRunway(const WorldRunway& runway);

// The end's designator as the program lists and pairs it: a single-digit number gets its leading
// zero ("4L" gives "04L"), and an end named by a compass direction is followed by its opposite
// ("N" with the opposite end "S" gives "N/S"), so that the map can join the two ends. At most 5
// characters are kept later; the rest stands as the data spells it.
std::string DesignatorOf(const WorldRunwayEnd& end, const WorldRunwayEnd& opposite);

// The end's true heading in degrees: the data's own, or else the initial great-circle bearing from
// this end to the opposite one; 0 to 360.
double TrueHeadingOf(const WorldRunwayEnd& end, const WorldRunwayEnd& opposite);

// The initial great-circle bearing from the first position to the second, degrees 0 to 360.
double InitialBearing(double lat1, double lon1, double lat2, double lon2);

}  // namespace alm::dbgen
