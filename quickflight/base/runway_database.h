// Reading one runway end from the runway database, as the airport's Set does for each end of the
// chosen airport: the database is never loaded whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/platform.h"
#include "quickflight/base/database_records.h"

namespace alm::quickflight {

// Runway end k (from 0) of an airport whose first runway record starts at the 1-based byte position
// runwayPos of the runway database runwayFile. Bytes past the file's end read as zero; a record that
// would start before the file's start, or a file that cannot be read, gives an all-zero record.
RunwayRecord ReadRunwayRecord(platform::Platform& platform, const std::string& runwayFile, std::int32_t runwayPos,
                              std::int32_t k);
// The same end from the database's bytes in memory.
RunwayRecord RunwayRecordAt(std::span<const std::uint8_t> database, std::int32_t runwayPos, std::int32_t k);

// Where end k starts in the database; nothing when that is before its start.
std::optional<std::uint64_t> RunwayRecordOffset(std::int32_t runwayPos, std::int32_t k);

}  // namespace alm::quickflight
