#include "tools/dbgen/airport_runways.h"

#include "tools/dbgen/magnetic_variation.h"
#include "tools/dbgen/record_text.h"
#include "tools/dbgen/runway_designators.h"
#include "tools/dbgen/runway_ends.h"

namespace alm::dbgen {
namespace {

using quickflight::RunwayRecord;

// What the records of a runway's ends need beside their designators.
struct PlacedEnd {
  const WorldRunwayEnd* end;
  double trueHeading;
  double variation;  // east positive
};

PlacedEnd Place(const WorldRunwayEnd& end, const WorldRunwayEnd& opposite, const GeomagneticModel& model) {
  return {&end, TrueHeadingOf(end, opposite), model.DeclinationAt(*end.latitude, *end.longitude)};
}

RunwayRecord EndRecord(const std::string& airport, const PlacedEnd& placed, const std::string& designator) {
  RunwayRecord record;
  SetText(record.icao, airport);
  SetText(record.designator, designator);
  record.latitude = static_cast<float>(*placed.end->latitude);
  record.longitude = static_cast<float>(*placed.end->longitude);
  record.magVariation = static_cast<float>(StoredVariation(placed.variation));
  // A westerly variation a hair below 0 rounds to 360 in single precision; the field runs below 360.
  if (record.magVariation >= 360.0f) record.magVariation = 0;
  SetText(record.spareText2, "");
  SetText(record.spareText7, "");
  record.ilsFrequency = 0;  // the world data gives no ILS
  record.trueHeading = static_cast<float>(placed.trueHeading);
  if (record.trueHeading >= 360.0f) record.trueHeading = 0;
  return record;
}

void AddAirport(const std::string& airport, const std::vector<const WorldRunway*>& runways,
                const GeomagneticModel& model, AirportRunways& out) {
  std::vector<std::pair<PlacedEnd, PlacedEnd>> placed;
  std::vector<RunwayIdents> idents;
  for (const WorldRunway* runway : runways) {
    placed.emplace_back(Place(runway->low, runway->high, model), Place(runway->high, runway->low, model));
    const PlacedEnd& low = placed.back().first;
    idents.push_back({runway->low.ident, runway->high.ident, low.trueHeading - low.variation});
  }
  const auto designators = DesignateRunways(idents);
  std::vector<RunwayRecord> ends;
  for (std::size_t i = 0; i < runways.size(); ++i) {
    if (!designators[i]) {
      ++out.undesignated;
    } else if (ends.size() >= 2 * kMostRunwaysPerAirport) {
      ++out.beyondTheList;
    } else {
      if (!designators[i]->asTheDataNamesThem) ++out.renamed;
      ends.push_back(EndRecord(airport, placed[i].first, designators[i]->low));
      ends.push_back(EndRecord(airport, placed[i].second, designators[i]->high));
    }
  }
  if (!ends.empty()) out.ends.emplace(airport, std::move(ends));
}

}  // namespace

AirportRunways RunwaysOfAirports(const WorldData& data, const GeomagneticModel& model) {
  AirportRunways out;
  std::map<std::string, std::vector<const WorldRunway*>> usable;
  for (const WorldRunway& runway : data.runways) {
    if (IsUsableRunway(runway)) {
      usable[runway.airportIdent].push_back(&runway);
    } else if (IsOpenAndPlaced(runway)) {
      ++out.zeroLength;
    }
  }
  for (const auto& [airport, runways] : usable) AddAirport(airport, runways, model, out);
  return out;
}

}  // namespace alm::dbgen
