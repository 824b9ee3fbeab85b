/*
 * Builds database records from bytes already in memory. Each record type's field visitor
 * (VisitAirportFields and the like) is walked with a reader that takes each field from its offset
 * within the record. Compile-time checks tie every layout to its record size, so a change to a
 * record or its layout that no longer matches stops the build. The single-record functions take
 * exactly one record's bytes. The batch functions fill a table's entries in place.
 * DecodeRunwayRecord first pads short input with zeros into a full record.
 */
#include "quickflight/base/database_unpack.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "quickflight/base/record_fields.h"

namespace alm::quickflight {
namespace {

// The layout tables' fields must tile their records exactly (the runway's two reserved bytes aside).
template <class Record, class Visitor>
constexpr std::array<std::size_t, 2> LayoutExtent(Visitor visitFields) {
  // This record exists only so the visitor can present each field with its type and size; its
  // values are never used.
  Record record{};
  std::size_t end = 0;
  std::size_t covered = 0;
  visitFields(record, [&](std::size_t offset, const auto& field) {
    // end is the furthest byte any field reaches, and covered is the sum of the field sizes. The
    // asserts below require both to match the record size.
    end = std::max(end, offset + sizeof(field));
    covered += sizeof(field);
  });
  return {end, covered};
}

constexpr auto kAirportExtent = LayoutExtent<AirportRecord>([](auto& r, auto v) { VisitAirportFields(r, v); });
constexpr auto kVorExtent = LayoutExtent<VorRecord>([](auto& r, auto v) { VisitVorFields(r, v); });
constexpr auto kRunwayExtent = LayoutExtent<RunwayRecord>([](auto& r, auto v) { VisitRunwayFields(r, v); });
constexpr std::size_t kRunwayReservedBytes = 2;
static_assert(kAirportExtent[0] == kAirportRecordSize && kAirportExtent[1] == kAirportRecordSize);
static_assert(kVorExtent[0] == kVorRecordSize && kVorExtent[1] == kVorRecordSize);
// The runway's fields reach the record's end but add up to two bytes less than its size.
static_assert(kRunwayExtent[0] == kRunwayRecordSize &&
              kRunwayExtent[1] == kRunwayRecordSize - kRunwayReservedBytes);

auto FieldReader(const std::uint8_t* record) {
  // The reader captures the record's first byte, so every field is read at that address plus its
  // offset.
  return [record](std::size_t offset, auto& field) { ReadField(record + offset, field); };
}

// Each field goes straight into the table's entry: no record is built on the side and copied.
template <class Record, std::size_t Size, class Visit>
std::size_t UnpackRecords(std::span<const std::uint8_t> block, std::span<Record> table, Visit visitFields) {
  // Only whole records that fit the table are counted. A block of two and a half records gives 2,
  // and five records for a three-entry table give 3.
  const std::size_t count = std::min(block.size() / Size, table.size());
  // Record i starts i times Size bytes into the block.
  for (std::size_t i = 0; i < count; ++i) visitFields(table[i], FieldReader(block.data() + i * Size));
  return count;
}

}  // namespace

AirportRecord UnpackAirportRecord(std::span<const std::uint8_t, kAirportRecordSize> bytes) {
  AirportRecord record;
  VisitAirportFields(record, FieldReader(bytes.data()));
  return record;
}

VorRecord UnpackVorRecord(std::span<const std::uint8_t, kVorRecordSize> bytes) {
  VorRecord record;
  VisitVorFields(record, FieldReader(bytes.data()));
  return record;
}

RunwayRecord UnpackRunwayRecord(std::span<const std::uint8_t, kRunwayRecordSize> bytes) {
  RunwayRecord record;
  VisitRunwayFields(record, FieldReader(bytes.data()));
  return record;
}

std::size_t UnpackAirportRecords(std::span<const std::uint8_t> block, std::span<AirportRecord> table) {
  return UnpackRecords<AirportRecord, kAirportRecordSize>(block, table,
                                                         [](auto& r, auto read) { VisitAirportFields(r, read); });
}

std::size_t UnpackVorRecords(std::span<const std::uint8_t> block, std::span<VorRecord> table) {
  return UnpackRecords<VorRecord, kVorRecordSize>(block, table, [](auto& r, auto read) { VisitVorFields(r, read); });
}

RunwayRecord DecodeRunwayRecord(std::span<const std::uint8_t> bytes) {
  // The array starts zero-filled, so any bytes the input lacks read as zero.
  std::array<std::uint8_t, kRunwayRecordSize> whole{};
  const std::size_t taken = std::min(bytes.size(), whole.size());
  // The guard skips the copy for empty input, whose data pointer may be null. Longer input is cut
  // at one record.
  if (taken > 0) std::memcpy(whole.data(), bytes.data(), taken);
  return UnpackRunwayRecord(whole);
}

}  // namespace alm::quickflight
