// The records of the airport, VOR and runway databases as the program holds them: text fields are
// fixed-width byte arrays in Windows-1252 with their blank fill, numbers as the files store them, so
// a table of records is one block with nothing allocated per record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace alm::quickflight {

// A text field of exactly N characters, blank fill included; no length byte, no terminator.
template <std::size_t N>
using FixedText = std::array<char, N>;

// Four bytes that the files carry and the program keeps but never reads.
using SpareBytes = std::array<std::uint8_t, 4>;

template <std::size_t N>
constexpr std::string_view TextOf(const FixedText<N>& text) {
  return {text.data(), N};
}

// One airport of Data\ALM_APT.bin.
struct AirportRecord {
  FixedText<4> icao{};
  FixedText<36> name{};
  float latitude = 0;   // degrees, north positive
  float longitude = 0;  // degrees, east positive
  std::int32_t elevation = 0;  // feet
  float atisFrequency = 0;     // MHz; 0 when the airport has none
  std::int32_t runwayPos = 0;  // 1-based byte position of its first record in ALM_RWY.bin
  std::int32_t runwayCount = 0;
  friend bool operator==(const AirportRecord&, const AirportRecord&) = default;
};

// One station of Data\ALM_VOR.bin.
struct VorRecord {
  FixedText<4> ident{};
  FixedText<36> name{};
  FixedText<7> spareText7{};
  FixedText<2> spareText2{};
  float frequency = 0;  // MHz
  float latitude = 0;
  float longitude = 0;
  friend bool operator==(const VorRecord&, const VorRecord&) = default;
};

// One runway end of Data\ALM_RWY.bin.
struct RunwayRecord {
  FixedText<4> icao{};
  FixedText<5> designator{};
  float latitude = 0;
  float longitude = 0;
  SpareBytes spare1{};
  SpareBytes spare2{};
  float magVariation = 0;  // degrees 0 to 360, east positive: w degrees west is 360 - w
  SpareBytes spare3{};
  SpareBytes spare4{};
  FixedText<2> spareText2{};
  FixedText<7> spareText7{};
  float ilsFrequency = 0;  // MHz; 0 or below: no ILS
  float trueHeading = 0;   // degrees
  friend bool operator==(const RunwayRecord&, const RunwayRecord&) = default;
};

}  // namespace alm::quickflight
