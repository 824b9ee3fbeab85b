// Records of the three databases from their bytes: pure functions over a block that is already in
// memory, bounded by the block and by the table they fill.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "quickflight/base/database_layout.h"
#include "quickflight/base/database_records.h"

namespace alm::quickflight {

AirportRecord UnpackAirportRecord(std::span<const std::uint8_t, kAirportRecordSize> bytes);
VorRecord UnpackVorRecord(std::span<const std::uint8_t, kVorRecordSize> bytes);
RunwayRecord UnpackRunwayRecord(std::span<const std::uint8_t, kRunwayRecordSize> bytes);

// Record i of the block goes into entry i of the table. Only whole records are taken: a partial
// record at the block's end and records beyond the table's size are left out. The number taken.
std::size_t UnpackAirportRecords(std::span<const std::uint8_t> block, std::span<AirportRecord> table);
std::size_t UnpackVorRecords(std::span<const std::uint8_t> block, std::span<VorRecord> table);

// A runway end from bytes of any length: bytes beyond the given ones read as zero, extra ones are
// ignored.
RunwayRecord DecodeRunwayRecord(std::span<const std::uint8_t> bytes);

}  // namespace alm::quickflight
