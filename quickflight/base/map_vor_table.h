// The VOR stations the last drawing of the airport map drew, in drawing order, and the station the
// user picked among them.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace alm::quickflight {

struct MapVorRecord {
  std::string ident;  // up to 4 characters
  std::string name;   // up to 36 characters
  float frequency = 0;  // MHz
  float x = 0;          // map units
  float y = 0;
  float latitude = 0;   // degrees, north positive
  float longitude = 0;  // degrees, east positive
};

inline constexpr std::size_t kMapVorTableSize = 501;

struct MapVorState {
  std::array<MapVorRecord, kMapVorTableSize> mapVorTable{};
  int mapVorCount = 0;
  int selectedVorIndex = 0;
  MapVorRecord selectedVor;

  // The picked station's ident, or empty when the index lies outside the table.
  std::string selectedIdent() const {
    if (selectedVorIndex < 0 || static_cast<std::size_t>(selectedVorIndex) >= mapVorTable.size()) return {};
    return mapVorTable[static_cast<std::size_t>(selectedVorIndex)].ident;
  }
};

}  // namespace alm::quickflight
