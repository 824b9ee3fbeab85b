// The titles of the simulator's installed aircraft, collected once at start-up.
#pragma once

#include <string>
#include <vector>

namespace alm {
class Application;
}

namespace alm::core {

inline constexpr std::size_t kMaxAircraftFolders = 50001;
inline constexpr std::size_t kMaxAircraftTitles = 10001;

struct AircraftState {
  std::vector<std::string> AircraftTitles;  // sorted; at most kMaxAircraftTitles entries
  short AircraftCount = 0;
};

// Appends the title of every aircraft folder's aircraft.cfg, and the two Cessna titles, to the list
// chooser's sorted list.
void ListAircraft(Application& app, std::string folder);
// Copies the list chooser's titles into AircraftTitles and sets AircraftCount.
void CopyAircraftTitles(Application& app);

}  // namespace alm::core
