// Scenario files travel between users: any bytes either split into parts that lie inside the file and
// cover it without gaps, or are refused.
#include <cstdint>
#include <cstdlib>

#include "scenarios/scenario_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  auto parts = alm::scenarios::SplitScenario(file);
  if (!parts) return 0;
  const std::size_t total = alm::scenarios::kScenarioHeaderSize + parts->description.size() + parts->flight.size() +
                            parts->weather.size() + parts->picture.size();
  if (total != size) std::abort();
  if (parts->picture.data() + parts->picture.size() != data + size) std::abort();
  return 0;
}
