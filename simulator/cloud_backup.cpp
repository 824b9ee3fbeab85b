#include "simulator/cloud_backup.h"

#include "common/atomic_write.h"
#include "platform/platform.h"
#include "simulator/cloud_catalogue.h"

namespace alm::simulator {

bool BackUpDefaultClouds(platform::Platform& platform, const std::string& simFolder, const std::string& programFolder) {
  for (const std::string& texture : CloudTextureCatalogue()) {
    const std::string from = SimulatorTexturePath(simFolder, texture);
    const std::string to = CloudSetPath(programFolder, texture + "_" + std::to_string(kBackupSet));
    // A backup already there was made by an earlier try, from the simulator's own texture; the
    // texture may since have been replaced by one of the program's sets.
    if (platform.fileExists(to)) continue;
    // Through a new file and a rename: a copy cut short by a kill must never stand as a backup
    // that the next try passes by.
    if (!common::CopyFileAtomically(platform, from, to, kMaxCloudTextureBytes)) return false;
  }
  return true;
}

}  // namespace alm::simulator
