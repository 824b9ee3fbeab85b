// The runways that go into the runway database and the geometry of their ends.
#pragma once

#include "tools/dbgen/world_data.h"

namespace alm::dbgen {

// Ends nearer to each other than this stand at one point: such a runway has no direction.
inline constexpr double kShortestRunwayNm = 1.0 / 1852;  // a metre

// An open runway whose two ends both have positions; closed runways and ends without positions
// cannot be drawn or flown to.
bool IsOpenAndPlaced(const WorldRunway& runway);

// Open, placed and longer than kShortestRunwayNm.
bool IsUsableRunway(const WorldRunway& runway);

// The end's true heading in degrees, 0 to 360: the initial great-circle bearing from this end to the
// opposite one, from the positions as the database stores them, so that the heading agrees with
// the runway the map draws (the data's own heading is often a magnetic one); the data's heading
// only where an end has no position, and 0 where there is neither.
double TrueHeadingOf(const WorldRunwayEnd& end, const WorldRunwayEnd& opposite);

// The initial great-circle bearing from the first position to the second, degrees 0 to 360.
double InitialBearing(double lat1, double lon1, double lat2, double lon2);

// The great-circle distance in nautical miles (one minute of arc each).
double DistanceNm(double lat1, double lon1, double lat2, double lon2);

}  // namespace alm::dbgen
