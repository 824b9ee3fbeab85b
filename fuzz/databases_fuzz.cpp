// The airport, VOR and runway databases are files beside the program that anyone can replace: any
// bytes of any length unpack without reading outside the block, load into the tables with a last
// index inside them, give a runway record wherever the position points, give Set no more runway
// ends than the table holds and the file holds whole, each with its list text, and let the search
// test every loaded key.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "quickflight/base/airport_keys.h"
#include "quickflight/base/database_layout.h"
#include "quickflight/base/database_loader.h"
#include "quickflight/base/database_unpack.h"
#include "quickflight/base/runway_database.h"
#include "quickflight/base/runway_list.h"

namespace {

using namespace alm::quickflight;

DatabaseState& Tables() {
  static auto* state = new DatabaseState();
  return *state;
}

std::int32_t Int32At(const std::uint8_t* data, std::size_t size, std::size_t at) {
  std::uint32_t value = 0;
  if (at + sizeof(value) <= size) std::memcpy(&value, data + at, sizeof(value));
  return static_cast<std::int32_t>(value);
}

template <class Record>
void CheckLoaded(const RecordTable<Record>& table, std::int32_t last, std::size_t recordSize, std::size_t size) {
  const std::size_t whole = std::min(size / recordSize, table.size());
  if (last != static_cast<std::int32_t>(whole) - 1) std::abort();
  if (whole < table.size() && !(table[whole] == Record{})) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);

  // The pure unpackers, on tables smaller and larger than the block holds.
  std::vector<AirportRecord> airports(3);
  std::vector<VorRecord> stations(3);
  if (UnpackAirportRecords(bytes, airports) > airports.size()) std::abort();
  if (UnpackVorRecords(bytes, stations) > stations.size()) std::abort();
  (void)DecodeRunwayRecord(bytes);

  // What the loads do with the bytes they read, into the full tables, the input being each file.
  // From memory, so that a run tries thousands of inputs a second and grows to many records.
  DatabaseState& tables = Tables();
  FillAirportTable(bytes.first(DatabaseBytesToRead(size, kAirportRecordSize, tables.airportTable.size())), tables);
  FillVorTable(bytes.first(DatabaseBytesToRead(size, kVorRecordSize, tables.vorTable.size())), tables);
  CheckLoaded(tables.airportTable, tables.airportLast, kAirportRecordSize, size);
  CheckLoaded(tables.vorTable, tables.vorLast, kVorRecordSize, size);
  const std::int32_t position = Int32At(data, size, 56);
  const std::int32_t count = Int32At(data, size, 60);
  (void)RunwayRecordAt(bytes, position, count);

  // Set's runway ends and their list texts, with the first airport's position and count.
  static RunwayTable table{};
  const int held = RunwayEndsFromBytes(bytes, position, count, table);
  if (held < 0 || held > static_cast<int>(table.size()) || held > std::max(count, 0)) std::abort();
  if (held > 0 && static_cast<std::uint64_t>(position) - 1 + kRunwayRecordSize * static_cast<std::uint64_t>(held) > size) {
    std::abort();
  }
  for (int k = 0; k < held; ++k) {
    if (!RunwayItemText(table[static_cast<std::size_t>(k)], ".").starts_with("Rwy - ")) std::abort();
  }

  // The search over every key loaded, for a text of the input's first bytes.
  const KeySearch search(std::string_view(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 4)));
  for (std::int32_t i = 0; i <= tables.airportLast; ++i) (void)search.foundIn(tables.airportTable[static_cast<std::size_t>(i)]);
  return 0;
}
