// The scenario file: three little-endian offsets, then the description, the flight file, the weather
// file and a BMP picture running to the end of the file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace alm::scenarios {

inline constexpr std::size_t kScenarioHeaderSize = 12;

struct ScenarioHeader {
  std::int32_t scnFltOffset = 0;
  std::int32_t scnWxOffset = 0;
  std::int32_t scnBmpOffset = 0;
};

struct ScenarioParts {
  ScenarioHeader header;
  std::span<const std::uint8_t> description;
  std::span<const std::uint8_t> flight;
  std::span<const std::uint8_t> weather;
  std::span<const std::uint8_t> picture;
};

// The parts of a scenario file's bytes; nothing when the file is shorter than its header or its
// offsets are out of order (12 <= flight <= weather <= picture <= length).
std::optional<ScenarioParts> SplitScenario(std::span<const std::uint8_t> file);

// The header that packs parts of these lengths.
ScenarioHeader HeaderFor(std::size_t description, std::size_t flight, std::size_t weather);
void WriteHeader(const ScenarioHeader& header, std::span<std::uint8_t> first12Bytes);

}  // namespace alm::scenarios
