#include "quickflight/base/database_files.h"

#include <span>

namespace alm::quickflight {

std::string DatabasePath(const std::string& programFolder, const char* databaseFile) {
  return programFolder + "\\" + databaseFile;
}

std::optional<std::uint64_t> OpenDatabaseFile(platform::Platform& platform, const std::string& path) {
  if (auto length = platform.fileLength(path)) return length;
  // Writing no bytes creates the file and leaves one that appeared meanwhile as it is.
  if (platform.folderExists(path) || !platform.overwriteFileStart(path, std::span<const std::uint8_t>{})) {
    return std::nullopt;
  }
  return platform.fileLength(path).value_or(0);
}

}  // namespace alm::quickflight
