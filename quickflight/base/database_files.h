// The three database files in the Data folder beside the program, and opening one the way every
// reader does: a missing file is created empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace alm::quickflight {

inline constexpr char kAirportDatabaseFile[] = "Data\\ALM_APT.bin";
inline constexpr char kVorDatabaseFile[] = "Data\\ALM_VOR.bin";
inline constexpr char kRunwayDatabaseFile[] = "Data\\ALM_RWY.bin";

// "<programFolder>\Data\ALM_APT.bin" for kAirportDatabaseFile.
std::string DatabasePath(const std::string& programFolder, const char* databaseFile);

// The file's length in bytes, creating it empty (length 0) when it is missing; nothing when it can
// be neither found nor created, for example in a missing Data folder. An existing file is never
// written.
std::optional<std::uint64_t> OpenDatabaseFile(platform::Platform& platform, const std::string& path);

}  // namespace alm::quickflight
