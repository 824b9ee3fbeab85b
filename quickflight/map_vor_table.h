// The VOR stations the last drawing of the airport map drew, in drawing order, and the station the
// user picked among them.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace alm::quickflight {

struct MapVorRecord {
  std::string Ident;  // up to 4 characters
  std::string Name;   // up to 36 characters
  float Frequency = 0;  // MHz
  float X = 0;          // map units
  float Y = 0;
  float Latitude = 0;   // degrees, north positive
  float Longitude = 0;  // degrees, east positive
};

inline constexpr std::size_t kMapVorTableSize = 501;

struct MapVorState {
  std::array<MapVorRecord, kMapVorTableSize> MapVorTable{};
  int MapVorCount = 0;
  int SelectedVorIndex = 0;
  MapVorRecord SelectedVor;

  // The picked station's ident, or empty when the index lies outside the table.
  std::string selectedIdent() const {
    if (SelectedVorIndex < 0 || static_cast<std::size_t>(SelectedVorIndex) >= MapVorTable.size()) return {};
    return MapVorTable[static_cast<std::size_t>(SelectedVorIndex)].Ident;
  }
};

}  // namespace alm::quickflight
