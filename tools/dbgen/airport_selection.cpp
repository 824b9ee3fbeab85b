#include "tools/dbgen/airport_selection.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include "tools/dbgen/runway_ends.h"

namespace alm::dbgen {
namespace {

// The types in the order the database lists them; any other type comes after them.
constexpr std::array<std::string_view, 3> kTypeOrder = {"large_airport", "medium_airport", "small_airport"};

std::size_t TypeRank(std::string_view type) {
  const auto it = std::find(kTypeOrder.begin(), kTypeOrder.end(), type);
  return static_cast<std::size_t>(it - kTypeOrder.begin());
}

}  // namespace

RunwaysByAirport UsableRunwaysByAirport(const WorldData& data) {
  RunwaysByAirport byAirport;
  for (const WorldRunway& runway : data.runways) {
    if (IsUsableRunway(runway)) byAirport[runway.airportIdent].push_back(&runway);
  }
  return byAirport;
}

std::vector<const WorldAirport*> SelectAirports(const WorldData& data, const RunwaysByAirport& runways,
                                                std::size_t most) {
  std::vector<const WorldAirport*> chosen;
  for (const WorldAirport& airport : data.airports) {
    if (!airport.ident.empty() && airport.ident.size() <= kMostIdentCharacters) chosen.push_back(&airport);
  }
  const auto key = [&runways](const WorldAirport* a) {
    return std::make_tuple(!runways.contains(a->ident), TypeRank(a->type), std::string_view(a->ident));
  };
  // Stable, so that two airports of one ident keep the data's order.
  std::stable_sort(chosen.begin(), chosen.end(), [&key](const auto* a, const auto* b) { return key(a) < key(b); });
  if (chosen.size() > most) chosen.resize(most);
  return chosen;
}

}  // namespace alm::dbgen
