#include "tools/dbgen/database_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "quickflight/database_layout.h"
#include "quickflight/database_state.h"
#include "tools/dbgen/airport_selection.h"
#include "tools/dbgen/magnetic_variation.h"
#include "tools/dbgen/runway_ends.h"
#include "tools/dbgen/windows1252.h"

namespace alm::dbgen {
namespace {

using quickflight::AirportRecord;
using quickflight::FixedText;
using quickflight::RunwayRecord;
using quickflight::VorRecord;

constexpr double kKhzPerMhz = 1000;
// The airport's Set reads at most this many runway ends; runways beyond it would be lost halfway.
constexpr std::size_t kMostRunwaysPerAirport = 25;

// The field holds the Windows-1252 text cut or blank-filled to its width.
template <std::size_t N>
void SetText(FixedText<N>& field, std::string_view windows1252) {
  const std::string filled = BlankFilled(windows1252, N);
  std::copy(filled.begin(), filled.end(), field.begin());
}

template <std::size_t N>
void SetName(FixedText<N>& field, std::string_view utf8) {
  SetText(field, TidyName(ToWindows1252(utf8)));
}

// Whole feet, halves to the even neighbour; 0 where the data has none.
std::int32_t Feet(const std::optional<double>& feet) {
  if (!feet) return 0;
  const double rounded = std::nearbyint(*feet);
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(rounded, kLowest, kHighest));
}

RunwayRecord EndRecord(const WorldAirport& airport, const WorldRunwayEnd& end, const WorldRunwayEnd& opposite,
                       double variation) {
  RunwayRecord record;
  SetText(record.icao, airport.ident);
  SetText(record.designator, DesignatorOf(end, opposite));
  record.latitude = static_cast<float>(*end.latitude);
  record.longitude = static_cast<float>(*end.longitude);
  record.magVariation = static_cast<float>(variation);
  SetText(record.spareText2, "");
  SetText(record.spareText7, "");
  record.ilsFrequency = 0;  // the world data gives no ILS
  record.trueHeading = static_cast<float>(TrueHeadingOf(end, opposite));
  return record;
}

AirportRecord AirportRecordOf(const WorldAirport& airport, const WorldData& data) {
  AirportRecord record;
  SetText(record.icao, airport.ident);
  SetName(record.name, airport.name);
  record.latitude = static_cast<float>(airport.latitude);
  record.longitude = static_cast<float>(airport.longitude);
  record.elevation = Feet(airport.elevationFeet);
  const auto atis = data.atisMhz.find(airport.ident);
  record.atisFrequency = atis == data.atisMhz.end() ? 0.0f : static_cast<float>(atis->second);
  return record;
}

// Appends the airport's runway ends and points its record at them.
void AddRunwayEnds(AirportRecord& record, const WorldAirport& airport, const RunwaysByAirport& runways,
                   const VariationFinder& variations, std::vector<RunwayRecord>& ends) {
  const auto found = runways.find(airport.ident);
  if (found == runways.end()) return;
  const double variation = variations.StoredVariationAt(airport.latitude, airport.longitude);
  record.runwayPos = static_cast<std::int32_t>(ends.size() * quickflight::kRunwayRecordSize + 1);
  const std::size_t count = std::min(found->second.size(), kMostRunwaysPerAirport);
  for (std::size_t i = 0; i < count; ++i) {
    const WorldRunway& runway = *found->second[i];
    ends.push_back(EndRecord(airport, runway.low, runway.high, variation));
    ends.push_back(EndRecord(airport, runway.high, runway.low, variation));
  }
  record.runwayCount = static_cast<std::int32_t>(2 * count);
}

VorRecord StationRecord(const WorldStation& station) {
  VorRecord record;
  SetText(record.ident, station.ident);
  SetName(record.name, station.name);
  SetText(record.spareText7, "");
  SetText(record.spareText2, "");
  record.frequency = static_cast<float>(station.frequencyKhz / kKhzPerMhz);
  record.latitude = static_cast<float>(station.latitude);
  record.longitude = static_cast<float>(station.longitude);
  return record;
}

}  // namespace

ConvertedDatabases ConvertWorldData(const WorldData& data) {
  ConvertedDatabases out;
  const RunwaysByAirport runways = UsableRunwaysByAirport(data);
  const VariationFinder variations(data.stations);
  for (const WorldAirport* airport : SelectAirports(data, runways, quickflight::kAirportTableSize)) {
    AirportRecord record = AirportRecordOf(*airport, data);
    AddRunwayEnds(record, *airport, runways, variations, out.runwayEnds);
    out.airports.push_back(record);
  }
  const std::size_t stations = std::min(data.stations.size(), quickflight::kVorTableSize);
  for (std::size_t i = 0; i < stations; ++i) out.stations.push_back(StationRecord(data.stations[i]));
  return out;
}

}  // namespace alm::dbgen
