#include "tools/dbgen/database_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "quickflight/database_layout.h"
#include "quickflight/database_state.h"
#include "tools/dbgen/airport_runways.h"
#include "tools/dbgen/airport_selection.h"
#include "tools/dbgen/record_text.h"
#include "tools/dbgen/vor_stations.h"

namespace alm::dbgen {
namespace {

using quickflight::AirportRecord;
using quickflight::RunwayRecord;
using quickflight::VorRecord;

constexpr double kKhzPerMhz = 1000;

// Whole feet, halves to the even neighbour; 0 where the data has none.
std::int32_t Feet(const std::optional<double>& feet) {
  if (!feet) return 0;
  const double rounded = std::nearbyint(*feet);
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(rounded, kLowest, kHighest));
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

ConvertedDatabases ConvertWorldData(const WorldData& data, const GeomagneticModel& model) {
  ConvertedDatabases out;
  const AirportRunways runways = RunwaysOfAirports(data, model);
  const auto chosen = SelectAirports(data, runways.ends, quickflight::kAirportTableSize);
  for (const WorldAirport* airport : chosen) {
    AirportRecord record = AirportRecordOf(*airport, data);
    if (const auto found = runways.ends.find(airport->ident); found != runways.ends.end()) {
      record.runwayPos = static_cast<std::int32_t>(out.runwayEnds.size() * quickflight::kRunwayRecordSize + 1);
      record.runwayCount = static_cast<std::int32_t>(found->second.size());
      out.runwayEnds.insert(out.runwayEnds.end(), found->second.begin(), found->second.end());
    }
    out.airports.push_back(record);
  }
  for (const WorldStation& station : data.stations) {
    if (!IsTunableStation(station)) {
      ++out.counts.untunableStations;
    } else if (out.stations.size() < quickflight::kVorTableSize) {
      out.stations.push_back(StationRecord(station));
    }
  }
  out.counts.zeroLengthRunways = runways.zeroLength;
  out.counts.undesignatedRunways = runways.undesignated;
  out.counts.renamedRunways = runways.renamed;
  out.counts.runwaysBeyondTheList = runways.beyondTheList;
  return out;
}

}  // namespace alm::dbgen
