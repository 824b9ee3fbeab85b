// The one-time backup of the simulator's own cloud textures beside the program, as cloud set 4.
#pragma once

#include <string>

namespace alm::platform {
class Platform;
}

namespace alm::simulator {

// Copies the simulator's 48 cloud textures from simFolder into the Clouds folder beside the program;
// stops at the first copy that fails. A backup that an earlier try made is kept, never replaced.
// Returns whether every backup is there.
bool BackUpDefaultClouds(platform::Platform& platform, const std::string& simFolder, const std::string& programFolder);

}  // namespace alm::simulator
