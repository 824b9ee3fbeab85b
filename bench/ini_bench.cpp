// The INI helpers run on every settings change and twice per hand-over; they should stay cheap on a
// simulator configuration file of a few hundred lines.
#include <benchmark/benchmark.h>

#include <string>

#include "common/ini_text.h"

namespace {

std::string ConfigText(int sections, int keysPerSection) {
  std::string text;
  for (int s = 0; s < sections; ++s) {
    text += "[SECTION" + std::to_string(s) + "]\r\n";
    for (int k = 0; k < keysPerSection; ++k) text += "Key" + std::to_string(k) + "=some value\r\n";
    text += "\r\n";
  }
  return text;
}

void BM_FindValueNearEnd(benchmark::State& state) {
  const std::string text = ConfigText(8, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(alm::common::FindIniValue(text, "section7", "key5"));
}
BENCHMARK(BM_FindValueNearEnd)->Arg(25)->Arg(250);

void BM_SetValueInPlace(benchmark::State& state) {
  const std::string text = ConfigText(8, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(alm::common::SetIniValue(text, "SECTION3", "Key7", "Pilots\\Aerolume"));
}
BENCHMARK(BM_SetValueInPlace)->Arg(25)->Arg(250);

}  // namespace
