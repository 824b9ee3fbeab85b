// The one-time backup of the simulator's own cloud textures beside the program, as cloud set 4.
#pragma once

#include <string>

namespace alm::platform {
class Platform;
}

namespace alm::simulator {

// Copies the simulator's 48 cloud textures from simFolder into the Clouds folder beside the program;
// stops at the first copy that fails. Returns whether every copy was made.
bool BackUpDefaultClouds(platform::Platform& platform, const std::string& simFolder, const std::string& programFolder);

}  // namespace alm::simulator
