#include "common/atomic_write.h"

#include <new>

#include "platform/platform.h"

namespace alm::common {
namespace {

constexpr char kTempSuffix[] = ".~new";
// A leftover that cannot be removed (read-only, or held open by another program) is stepped around:
// the next numbered name is taken instead.
constexpr int kTempNames = 8;

std::string TempName(const std::string& path, int attempt) {
  return path + kTempSuffix + (attempt == 0 ? std::string() : std::to_string(attempt));
}

// A free name for the new file; empty when every one is blocked.
std::string FreeTempName(platform::Platform& platform, const std::string& path) {
  for (int attempt = 0; attempt < kTempNames; ++attempt) {
    const std::string temp = TempName(path, attempt);
    if (!platform.fileExists(temp) && !platform.folderExists(temp)) return temp;
    if (platform.deleteFile(temp)) return temp;
  }
  return {};
}

}  // namespace

bool WriteFileAtomically(platform::Platform& platform, const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string temp = FreeTempName(platform, path);
  if (temp.empty()) return false;
  if (platform.writeFileFlushed(temp, bytes) && platform.replaceFile(temp, path)) return true;
  platform.deleteFile(temp);
  return false;
}

bool CopyFileAtomically(platform::Platform& platform, const std::string& from, const std::string& to,
                        std::uint64_t maxBytes) {
  const auto length = platform.fileLength(from);
  if (!length || *length > maxBytes) return false;
  try {
    const auto bytes = platform.readFile(from);
    // The source may have grown since its length was taken.
    if (!bytes || bytes->size() > maxBytes) return false;
    return WriteFileAtomically(platform, to, *bytes);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace alm::common
