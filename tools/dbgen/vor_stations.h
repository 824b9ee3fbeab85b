// Which VOR stations of the data go into the VOR database: those a pilot can tune.
#pragma once

#include "tools/dbgen/world_data.h"

namespace alm::dbgen {

// The VOR band of the navigation receivers, in kHz.
inline constexpr double kLowestVorKhz = 108000;
inline constexpr double kHighestVorKhz = 117950;

// A frequency within the VOR band, and a station the data does not mark as closed or
// decommissioned ("Tailem Bend (DECOMMISSIONED)", "Mount Mcquoid (Closed Nov 2008)").
bool IsTunableStation(const WorldStation& station);

}  // namespace alm::dbgen
