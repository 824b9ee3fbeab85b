// Database records written byte by byte at the offsets of the file formats, independently of the
// program's own layout tables, for the tests of unpacking and loading.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace alm::quickflight::testing {

inline void PutText(std::vector<std::uint8_t>& bytes, std::size_t at, std::string_view text) {
  std::memcpy(bytes.data() + at, text.data(), text.size());
}

inline void PutInt(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

inline void PutFloat(std::vector<std::uint8_t>& bytes, std::size_t at, float value) {
  PutInt(bytes, at, std::bit_cast<std::int32_t>(value));
}

// An airport record whose numbers grow with n, so that each record of a file differs.
inline std::vector<std::uint8_t> AirportBytes(std::string_view icao, std::string_view name36, int n = 0) {
  std::vector<std::uint8_t> b(64, 0);
  PutText(b, 0, icao);
  PutText(b, 4, name36);
  PutFloat(b, 40, 40.5f + static_cast<float>(n));
  PutFloat(b, 44, -73.25f);
  PutInt(b, 48, 13 + n);
  PutFloat(b, 52, 115.1f);
  PutInt(b, 56, 1 + 56 * n);
  PutInt(b, 60, 4);
  return b;
}

inline std::vector<std::uint8_t> VorBytes(std::string_view ident, std::string_view name36, int n = 0) {
  std::vector<std::uint8_t> b(61, 0);
  PutText(b, 0, ident);
  PutText(b, 4, name36);
  PutText(b, 40, "SPARE-7");
  PutText(b, 47, "S2");
  PutFloat(b, 49, 115.9f);
  PutFloat(b, 53, 40.6329f + static_cast<float>(n));
  PutFloat(b, 57, -73.7714f);
  return b;
}

inline std::vector<std::uint8_t> RunwayBytes(std::string_view designator5, float trueHeading) {
  std::vector<std::uint8_t> b(56, 0);
  PutText(b, 0, "KJFK");
  PutText(b, 4, designator5);
  PutFloat(b, 9, 40.6227f);
  PutFloat(b, 13, -73.7857f);
  PutText(b, 17, "sp1!");
  PutText(b, 21, "sp2!");
  PutFloat(b, 25, 346.818f);
  PutText(b, 29, "sp3!");
  PutText(b, 33, "sp4!");
  PutText(b, 37, "T2");
  b[39] = 0xEE;  // reserved: never read
  b[40] = 0xEE;
  PutText(b, 41, "TEXT--7");
  PutFloat(b, 48, 110.3f);
  PutFloat(b, 52, trueHeading);
  return b;
}

inline std::vector<std::uint8_t> Joined(const std::vector<std::vector<std::uint8_t>>& parts) {
  std::vector<std::uint8_t> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

inline std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace alm::quickflight::testing
