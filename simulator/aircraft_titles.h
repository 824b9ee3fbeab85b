// The titles of the simulator's installed aircraft, collected once at start-up in the order the list
// chooser's sorted list shows them.
#pragma once

#include <cstddef>
#include <string>

#include "simulator/simulator_state.h"

namespace alm::platform {
class Platform;
}

namespace alm::simulator {

inline constexpr std::size_t kMaxAircraftFolders = 50001;

// Sets aircraftTitles to the title of every aircraft folder's aircraft.cfg and the two Cessna titles,
// sorted as the chooser's list sorts them and cut to the first kMaxAircraftTitles, and aircraftCount
// to their number.
void ListAircraft(platform::Platform& platform, std::string folder, AircraftState& aircraft);

}  // namespace alm::simulator
