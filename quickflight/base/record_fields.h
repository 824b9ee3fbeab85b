// Reading and writing one field of a database record at its place in the record's bytes: numbers
// are 32-bit little-endian (floats by their IEEE 754 bits), text and spare bytes are copied as they
// stand. The caller has checked that the whole field lies inside the bytes.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "quickflight/base/database_records.h"

namespace alm::quickflight {

inline std::uint32_t ReadLittleEndian32(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

inline void WriteLittleEndian32(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
  at[2] = static_cast<std::uint8_t>(value >> 16);
  at[3] = static_cast<std::uint8_t>(value >> 24);
}

inline void ReadField(const std::uint8_t* at, float& field) { field = std::bit_cast<float>(ReadLittleEndian32(at)); }
inline void ReadField(const std::uint8_t* at, std::int32_t& field) {
  field = std::bit_cast<std::int32_t>(ReadLittleEndian32(at));
}
template <std::size_t N>
void ReadField(const std::uint8_t* at, std::array<char, N>& field) {
  std::memcpy(field.data(), at, N);
}
inline void ReadField(const std::uint8_t* at, SpareBytes& field) { std::memcpy(field.data(), at, field.size()); }

inline void WriteField(std::uint8_t* at, float field) { WriteLittleEndian32(at, std::bit_cast<std::uint32_t>(field)); }
inline void WriteField(std::uint8_t* at, std::int32_t field) {
  WriteLittleEndian32(at, std::bit_cast<std::uint32_t>(field));
}
template <std::size_t N>
void WriteField(std::uint8_t* at, const std::array<char, N>& field) {
  std::memcpy(at, field.data(), N);
}
inline void WriteField(std::uint8_t* at, const SpareBytes& field) { std::memcpy(at, field.data(), field.size()); }

}  // namespace alm::quickflight
