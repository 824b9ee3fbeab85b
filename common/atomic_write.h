// Writing a whole file so that a full disk, a crash or a power cut leaves either the old file or the
// new one, never half of one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace alm::platform {
class Platform;
}

namespace alm::common {

// The bytes go to a new file beside the target, flushed to the disk, which then takes the target's
// place in one step and keeps its hidden, system and archive attributes. A temporary file left by a
// killed run never blocks the write. A read-only target is left alone and the write fails; so does
// any step, and then the target is as it was.
bool WriteFileAtomically(platform::Platform& platform, const std::string& path, std::span<const std::uint8_t> bytes);

// Copies a file over the target in the same way: the target is either as it was or a whole copy.
// The source is read whole into memory, so a source longer than maxBytes is not copied; false when
// the source is missing, unreadable or too long, or when the write fails.
bool CopyFileAtomically(platform::Platform& platform, const std::string& from, const std::string& to,
                        std::uint64_t maxBytes);

// The largest flight or weather file the hand-over copies: far above any the simulator writes, and
// small enough to hold in memory on the way.
inline constexpr std::uint64_t kMaxHandOverFileBytes = 16u * 1024 * 1024;

}  // namespace alm::common
