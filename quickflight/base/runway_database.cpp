#include "quickflight/base/runway_database.h"

#include <algorithm>
#include <array>
#include <span>

#include "quickflight/base/database_layout.h"
#include "quickflight/base/database_unpack.h"

namespace alm::quickflight {

RunwayRecord ReadRunwayRecord(platform::Platform& platform, const std::string& runwayFile, std::int32_t runwayPos,
                              std::int32_t k) {
  // 64-bit, so that no position and index overflow.
  const std::int64_t offset =
      static_cast<std::int64_t>(runwayPos) - 1 + static_cast<std::int64_t>(kRunwayRecordSize) * k;
  if (offset < 0) return RunwayRecord{};
  std::array<std::uint8_t, kRunwayRecordSize> bytes{};
  const auto got = platform.readFileRange(runwayFile, static_cast<std::uint64_t>(offset), bytes);
  if (!got) return RunwayRecord{};
  return DecodeRunwayRecord(std::span<const std::uint8_t>(bytes).first(std::min(*got, bytes.size())));
}

}  // namespace alm::quickflight
