/*
 * Finds runway end k of an airport in the runway database and decodes it, either by reading only
 * that record's bytes from the file or by slicing them from the database already in memory. Both
 * paths share RunwayRecordOffset, and a record cut short by a short read or by the end of the
 * bytes is passed on shortened to DecodeRunwayRecord.
 */
#include "quickflight/base/runway_database.h"

#include <algorithm>
#include <array>
#include <span>

#include "quickflight/base/database_layout.h"
#include "quickflight/base/database_unpack.h"

namespace alm::quickflight {

std::optional<std::uint64_t> RunwayRecordOffset(std::int32_t runwayPos, std::int32_t k) {
  // 64-bit, so that no position and index overflow.
  const std::int64_t offset =
      static_cast<std::int64_t>(runwayPos) - 1 + static_cast<std::int64_t>(kRunwayRecordSize) * k;
  if (offset < 0) return std::nullopt;
  return static_cast<std::uint64_t>(offset);
}

RunwayRecord ReadRunwayRecord(platform::Platform& platform, const std::string& runwayFile, std::int32_t runwayPos,
                              std::int32_t k) {
  const auto offset = RunwayRecordOffset(runwayPos, k);
  if (!offset) return RunwayRecord{};
  std::array<std::uint8_t, kRunwayRecordSize> bytes{};
  const auto got = platform.readFileRange(runwayFile, *offset, bytes);
  if (!got) return RunwayRecord{};
  // The min keeps the span inside the array even when the platform reports more bytes than were
  // asked for.
  return DecodeRunwayRecord(std::span<const std::uint8_t>(bytes).first(std::min(*got, bytes.size())));
}

RunwayRecord RunwayRecordAt(std::span<const std::uint8_t> database, std::int32_t runwayPos, std::int32_t k) {
  const auto offset = RunwayRecordOffset(runwayPos, k);
  if (!offset || *offset >= database.size()) return RunwayRecord{};
  const auto from = database.subspan(static_cast<std::size_t>(*offset));
  return DecodeRunwayRecord(from.first(std::min(from.size(), kRunwayRecordSize)));
}

}  // namespace alm::quickflight
