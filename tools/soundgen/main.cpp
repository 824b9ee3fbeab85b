// soundgen: synthesises the program's click sound and writes it as a PCM WAV file.
//
// Usage: soundgen OUTPUT.wav

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "tools/soundgen/click_synth.h"
#include "tools/soundgen/wav_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kExpectedArguments = 2;

Bytes ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An unchanged sound keeps its time stamp, so the build does not copy it again.
bool WriteIfChanged(const std::filesystem::path& file, const Bytes& bytes) {
  if (ReadBytes(file) == bytes) return true;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != kExpectedArguments) {
    std::cerr << "usage: soundgen OUTPUT.wav\n";
    return 2;
  }
  const std::filesystem::path file = argv[1];
  const Bytes wav = alm::soundgen::EncodeWav16Mono(alm::soundgen::SynthesiseClick(), alm::soundgen::kClickSampleRate);
  if (!WriteIfChanged(file, wav)) {
    std::cerr << "soundgen: cannot write " << file.string() << "\n";
    return 1;
  }
  return 0;
}
