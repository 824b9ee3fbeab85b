// A PCM WAV file: the RIFF header with its fmt and data chunks, 16-bit mono samples.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace alm::soundgen {

std::vector<std::uint8_t> EncodeWav16Mono(std::span<const std::int16_t> samples, int sampleRate);

}  // namespace alm::soundgen
