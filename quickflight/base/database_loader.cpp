/*
 * Loads the airport and VOR tables from their database files. OpenDatabaseFile gives the file's
 * length, and the block source is asked for the smaller of that length and a full table's worth of
 * bytes. The file is read once into that block, and its whole records are unpacked into the table.
 * The table's last index (airportLast, vorLast) is kept in step with the table: entries from the
 * new count up to the old last index go back to zero, so everything above the last index stays
 * zero. A file that cannot be opened empties the table. A block that cannot be had beeps and
 * leaves both table and index as they were.
 */
#include "quickflight/base/database_loader.h"

#include <algorithm>
#include <new>
#include <span>

#include "quickflight/base/database_files.h"
#include "quickflight/base/database_unpack.h"

namespace alm::quickflight {
namespace {

// Entries from `from` up to the last one loaded before go back to zero.
template <class Record>
void ClearFrom(RecordTable<Record>& table, std::size_t from, std::int32_t last) {
  // A last index of -1 means nothing was loaded before, so there is nothing to clear.
  if (last < 0) return;
  // The end is capped at the table's size. With from 5 and last 9, entries 5 to 9 are cleared.
  const std::size_t end = std::min(table.size(), static_cast<std::size_t>(last) + 1);
  for (std::size_t i = from; i < end; ++i) table[i] = Record{};
}

// The bytes actually read into the block: fewer when the file shrank since its length was taken,
// none when it cannot be read.
std::span<const std::uint8_t> ReadInto(platform::Platform& platform, const std::string& path,
                                       std::vector<std::uint8_t>& block) {
  // An empty block, as for a zero-length file, makes no read at all and yields no records.
  if (block.empty()) return {};
  const auto got = platform.readFileRange(path, 0, block);
  // A failed read counts as zero bytes, which FillTable turns into an empty table with last at -1.
  // The min keeps a reported count larger than the block from running past it.
  return std::span<const std::uint8_t>(block).first(got ? std::min(*got, block.size()) : 0);
}

template <class Record, class Unpack>
void FillTable(std::span<const std::uint8_t> block, RecordTable<Record>& table, std::int32_t& last, Unpack unpack) {
  const std::size_t count = unpack(block, std::span<Record>(table.data(), table.size()));
  // Only the tail of the old load is cleared. With old last 99 and 60 records now, entries 60 to
  // 99 go to zero and last becomes 59.
  ClearFrom(table, count, last);
  last = static_cast<std::int32_t>(count) - 1;
}

template <class Record, class Fill>
void LoadTable(platform::Platform& platform, const std::string& path, std::size_t recordSize,
               RecordTable<Record>& table, std::int32_t& last, BlockSource takeBlock, Fill fill) {
  const auto length = OpenDatabaseFile(platform, path);
  if (!length) {
    // A file that cannot be opened leaves no records, so every entry up to the old last goes to
    // zero.
    ClearFrom(table, 0, last);
    last = -1;
    return;
  }
  auto block = takeBlock(DatabaseBytesToRead(*length, recordSize, table.size()));
  if (!block) {
    // Returning here leaves the table and its last index untouched, so an earlier load stays
    // usable.
    platform.beep();
    return;
  }
  // A file that shrank after its length was taken gives a shorter span, and only the whole records
  // in it are unpacked.
  fill(ReadInto(platform, path, *block));
}

}  // namespace

std::size_t DatabaseBytesToRead(std::uint64_t fileLength, std::size_t recordSize, std::size_t tableSize) {
  // The product is formed in 64 bits before the comparison with the file's length.
  const std::uint64_t most = static_cast<std::uint64_t>(recordSize) * tableSize;
  return static_cast<std::size_t>(std::min(fileLength, most));
}

void FillAirportTable(std::span<const std::uint8_t> block, DatabaseState& state) {
  FillTable(block, state.airportTable, state.airportLast, UnpackAirportRecords);
}

void FillVorTable(std::span<const std::uint8_t> block, DatabaseState& state) {
  FillTable(block, state.vorTable, state.vorLast, UnpackVorRecords);
}

std::optional<std::vector<std::uint8_t>> TakeZeroFilledBlock(std::size_t bytes) {
  try {
    // A vector of that size is value-initialised, so every byte starts at zero. A failed
    // allocation becomes nothing, which LoadTable answers with a beep.
    return std::vector<std::uint8_t>(bytes);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

void LoadAirportDatabase(platform::Platform& platform, const std::string& programFolder, DatabaseState& state,
                         BlockSource takeBlock) {
  // The fill lambda captures state by reference, so the unpack writes straight into the caller's
  // tables.
  LoadTable(platform, DatabasePath(programFolder, kAirportDatabaseFile), kAirportRecordSize, state.airportTable,
            state.airportLast, takeBlock, [&](auto block) { FillAirportTable(block, state); });
}

void LoadVorDatabase(platform::Platform& platform, const std::string& programFolder, DatabaseState& state,
                     BlockSource takeBlock) {
  LoadTable(platform, DatabasePath(programFolder, kVorDatabaseFile), kVorRecordSize, state.vorTable, state.vorLast,
            takeBlock, [&](auto block) { FillVorTable(block, state); });
}

}  // namespace alm::quickflight
