// The airport map's aircraft icons: eight pictures per aircraft type, one for each sector of 45
// degrees of heading, and the sector a heading falls in.
#pragma once

#include <string>

#include "quickflight/base/airport_map_state.h"

namespace alm::common {
class ProgramContext;
}

namespace alm::quickflight {

inline constexpr int kNorthIconSector = 4;

// The icon sector of a heading in whole degrees, 0 to 360 (360 is north, sector 4). A heading
// outside that range shows the north icon.
int IconSectorOf(int heading);

// The names of the type's icons (Images\plane0.gif to plane7.gif for "Hvy Aircraft", cess for
// "Lt Aircraft") beside the program; any other type text leaves the names as they are.
void RefreshIconFiles(const common::ProgramContext& program, MapState& map, const std::string& aircraftType);

}  // namespace alm::quickflight
