// Finding the simulator's folder (settings file, registry or the user's browse), the one-time backup
// of its own cloud textures, and loading the cloud and option settings.
#pragma once

namespace alm {
class Application;
}

namespace alm::core {

void LocateFs2000AndLoadSettings(Application& app);
void LocateCfs2AndLoadSettings(Application& app);

// Copies the simulator's 48 cloud textures beside the program as set 4; stops at the first copy that
// fails. Returns whether every copy was made.
bool BackUpDefaultClouds(Application& app);

}  // namespace alm::core
