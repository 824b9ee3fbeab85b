// The button click: a short mechanical tick made of a noise transient and a few damped resonances.
#pragma once

#include <cstdint>
#include <vector>

namespace alm::soundgen {

inline constexpr int kClickSampleRate = 22050;

// 16-bit samples at kClickSampleRate: a fast attack, an exponential decay to silence, no DC
// offset and a peak well below full scale.
std::vector<std::int16_t> SynthesiseClick();

}  // namespace alm::soundgen
