#include "scenarios/scenario_format.h"

namespace alm::scenarios {
namespace {

std::int32_t ReadInt32(std::span<const std::uint8_t> b, std::size_t at) {
  const std::uint32_t v = static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
                          static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
  return static_cast<std::int32_t>(v);
}

void WriteInt32(std::span<std::uint8_t> b, std::size_t at, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

std::optional<ScenarioParts> SplitScenario(std::span<const std::uint8_t> file) {
  if (file.size() < kScenarioHeaderSize) return std::nullopt;
  ScenarioHeader h{ReadInt32(file, 0), ReadInt32(file, 4), ReadInt32(file, 8)};
  const auto length = static_cast<std::int64_t>(file.size());
  const bool ordered = static_cast<std::int64_t>(kScenarioHeaderSize) <= h.scnFltOffset &&
                       h.scnFltOffset <= h.scnWxOffset && h.scnWxOffset <= h.scnBmpOffset && h.scnBmpOffset <= length;
  if (!ordered) return std::nullopt;
  const auto flt = static_cast<std::size_t>(h.scnFltOffset);
  const auto wx = static_cast<std::size_t>(h.scnWxOffset);
  const auto bmp = static_cast<std::size_t>(h.scnBmpOffset);
  return ScenarioParts{h, file.subspan(kScenarioHeaderSize, flt - kScenarioHeaderSize), file.subspan(flt, wx - flt),
                       file.subspan(wx, bmp - wx), file.subspan(bmp)};
}

ScenarioHeader HeaderFor(std::size_t description, std::size_t flight, std::size_t weather) {
  ScenarioHeader h;
  h.scnFltOffset = static_cast<std::int32_t>(kScenarioHeaderSize + description);
  h.scnWxOffset = h.scnFltOffset + static_cast<std::int32_t>(flight);
  h.scnBmpOffset = h.scnWxOffset + static_cast<std::int32_t>(weather);
  return h;
}

void WriteHeader(const ScenarioHeader& header, std::span<std::uint8_t> first12Bytes) {
  WriteInt32(first12Bytes, 0, header.scnFltOffset);
  WriteInt32(first12Bytes, 4, header.scnWxOffset);
  WriteInt32(first12Bytes, 8, header.scnBmpOffset);
}

}  // namespace alm::scenarios
