// The scenario header's bounds: a file is split only when 12 <= flight <= weather <= picture <= its
// length, each part then lying inside the file.
#include "scenarios/scenario_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace alm::scenarios {
namespace {

struct HeaderCase {
  const char* name;
  std::int32_t flight, weather, picture;
  std::size_t length;
  bool readable;
};

std::vector<std::uint8_t> File(const HeaderCase& c) {
  std::vector<std::uint8_t> file(c.length, 'x');
  if (c.length >= kScenarioHeaderSize) WriteHeader({c.flight, c.weather, c.picture}, std::span(file).first(kScenarioHeaderSize));
  return file;
}

TEST(ScenarioFormat, TheHeadersBounds) {
  const HeaderCase cases[] = {
      {"shorter than the header", 12, 12, 12, 11, false},
      {"the header alone, every part empty", 12, 12, 12, 12, true},
      {"flight offset below 12", 11, 12, 12, 20, false},
      {"flight offset 0", 0, 12, 12, 20, false},
      {"negative flight offset", -1, 12, 12, 20, false},
      {"empty description", 12, 15, 18, 20, true},
      {"weather before flight", 15, 14, 18, 20, false},
      {"picture before weather", 12, 16, 15, 20, false},
      {"a picture part of exactly 0 bytes", 12, 15, 20, 20, true},
      {"picture offset one past the end", 12, 15, 21, 20, false},
      {"offsets far past the end", 12, 0x7FFFFFFF, 0x7FFFFFFF, 20, false},
  };
  for (const HeaderCase& c : cases) {
    const auto file = File(c);
    const auto parts = SplitScenario(file);
    ASSERT_EQ(parts.has_value(), c.readable) << c.name;
    if (!parts) continue;
    EXPECT_EQ(parts->description.size(), static_cast<std::size_t>(c.flight) - kScenarioHeaderSize) << c.name;
    EXPECT_EQ(parts->flight.size(), static_cast<std::size_t>(c.weather - c.flight)) << c.name;
    EXPECT_EQ(parts->weather.size(), static_cast<std::size_t>(c.picture - c.weather)) << c.name;
    EXPECT_EQ(parts->picture.size(), c.length - static_cast<std::size_t>(c.picture)) << c.name;
  }
}

}  // namespace
}  // namespace alm::scenarios
