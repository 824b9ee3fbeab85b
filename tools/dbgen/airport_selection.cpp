#include "tools/dbgen/airport_selection.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <tuple>

namespace alm::dbgen {
namespace {

// The types in the order the database lists them; any other type comes after them.
constexpr std::array<std::string_view, 3> kTypeOrder = {"large_airport", "medium_airport", "small_airport"};

std::size_t TypeRank(std::string_view type) {
  const auto it = std::find(kTypeOrder.begin(), kTypeOrder.end(), type);
  return static_cast<std::size_t>(it - kTypeOrder.begin());
}

std::map<std::string_view, double> LongestOpenRunwayFeet(const WorldData& data) {
  std::map<std::string_view, double> longest;
  for (const WorldRunway& runway : data.runways) {
    if (runway.closed || !runway.lengthFeet) continue;
    double& feet = longest[runway.airportIdent];
    feet = std::max(feet, *runway.lengthFeet);
  }
  return longest;
}

}  // namespace

std::vector<const WorldAirport*> SelectAirports(const WorldData& data, const RunwayEndsByAirport& runways,
                                                std::size_t most) {
  std::vector<const WorldAirport*> chosen;
  for (const WorldAirport& airport : data.airports) {
    if (!airport.ident.empty() && airport.ident.size() <= kMostIdentCharacters) chosen.push_back(&airport);
  }
  const auto listed = [&runways](const WorldAirport* a) {
    return std::make_tuple(!runways.contains(a->ident), TypeRank(a->type), std::string_view(a->ident));
  };
  // Stable sorts, so that two airports of one ident keep the data's order.
  if (chosen.size() > most) {
    const auto longest = LongestOpenRunwayFeet(data);
    const auto feet = [&longest](const WorldAirport* a) {
      const auto found = longest.find(a->ident);
      return found == longest.end() ? 0.0 : found->second;
    };
    const auto kept = [&](const WorldAirport* a) {
      return std::make_tuple(!runways.contains(a->ident), TypeRank(a->type), -feet(a), std::string_view(a->ident));
    };
    std::stable_sort(chosen.begin(), chosen.end(), [&kept](const auto* a, const auto* b) { return kept(a) < kept(b); });
    chosen.resize(most);
  }
  std::stable_sort(chosen.begin(), chosen.end(), [&listed](const auto* a, const auto* b) { return listed(a) < listed(b); });
  return chosen;
}

}  // namespace alm::dbgen
