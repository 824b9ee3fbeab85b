// The titles of the simulator's installed aircraft, collected once at start-up through the list
// chooser's sorted list.
#pragma once

#include <cstddef>
#include <string>

#include "simulator/simulator_state.h"

namespace alm::platform {
class Platform;
}
namespace alm::ui {
class ListBox;
}

namespace alm::simulator {

inline constexpr std::size_t kMaxAircraftFolders = 50001;

// Appends the title of every aircraft folder's aircraft.cfg, and the two Cessna titles, to the list
// (the list chooser's sorted list).
void ListAircraft(platform::Platform& platform, ui::ListBox& list, std::string folder);
// Copies the list's titles into aircraftTitles and sets aircraftCount.
void CopyAircraftTitles(const ui::ListBox& list, AircraftState& aircraft);

}  // namespace alm::simulator
