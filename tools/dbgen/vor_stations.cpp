#include "tools/dbgen/vor_stations.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace alm::dbgen {
namespace {

// The data marks a station out of service with a note in brackets after its name.
constexpr std::array<std::string_view, 2> kOutOfServiceNotes = {"(closed", "(decommissioned"};

bool MarkedOutOfService(std::string_view name) {
  std::string lowered(name);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::any_of(kOutOfServiceNotes.begin(), kOutOfServiceNotes.end(),
                     [&lowered](std::string_view note) { return lowered.find(note) != std::string::npos; });
}

}  // namespace

bool IsTunableStation(const WorldStation& station) {
  return station.frequencyKhz >= kLowestVorKhz && station.frequencyKhz <= kHighestVorKhz &&
         !MarkedOutOfService(station.name);
}

}  // namespace alm::dbgen
