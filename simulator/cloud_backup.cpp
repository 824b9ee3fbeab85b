#include "simulator/cloud_backup.h"

#include "platform/platform.h"
#include "simulator/cloud_catalogue.h"

namespace alm::simulator {

bool BackUpDefaultClouds(platform::Platform& platform, const std::string& simFolder, const std::string& programFolder) {
  for (const std::string& texture : CloudTextureCatalogue()) {
    const std::string from = SimulatorTexturePath(simFolder, texture);
    const std::string to = CloudSetPath(programFolder, texture + "_" + std::to_string(kBackupSet));
    if (!platform.copyFile(from, to)) return false;
  }
  return true;
}

}  // namespace alm::simulator
