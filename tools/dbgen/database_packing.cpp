#include "tools/dbgen/database_packing.h"

#include "quickflight/base/database_layout.h"
#include "quickflight/base/record_fields.h"

namespace alm::dbgen {
namespace {

// Every record at its place; bytes no field covers (the runway's reserved ones) stay zero.
template <std::size_t Size, class Record, class Visit>
std::vector<std::uint8_t> Pack(std::span<const Record> records, Visit visitFields) {
  std::vector<std::uint8_t> bytes(records.size() * Size);
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::uint8_t* at = bytes.data() + i * Size;
    visitFields(records[i], [at](std::size_t offset, const auto& field) { quickflight::WriteField(at + offset, field); });
  }
  return bytes;
}

}  // namespace

std::vector<std::uint8_t> PackAirports(std::span<const quickflight::AirportRecord> records) {
  return Pack<quickflight::kAirportRecordSize>(records,
                                               [](const auto& r, auto v) { quickflight::VisitAirportFields(r, v); });
}

std::vector<std::uint8_t> PackRunwayEnds(std::span<const quickflight::RunwayRecord> records) {
  return Pack<quickflight::kRunwayRecordSize>(records,
                                              [](const auto& r, auto v) { quickflight::VisitRunwayFields(r, v); });
}

std::vector<std::uint8_t> PackStations(std::span<const quickflight::VorRecord> records) {
  return Pack<quickflight::kVorRecordSize>(records, [](const auto& r, auto v) { quickflight::VisitVorFields(r, v); });
}

}  // namespace alm::dbgen
