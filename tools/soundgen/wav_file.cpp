#include "tools/soundgen/wav_file.h"

#include <string_view>

namespace alm::soundgen {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBytesPerFrame = kChannels * kBitsPerSample / 8;
constexpr std::uint32_t kFmtChunkSize = 16;
// "WAVE" plus the fmt chunk's header and body plus the data chunk's header.
constexpr std::uint32_t kHeaderBytesAfterRiffSize = 4 + 8 + kFmtChunkSize + 8;

class LittleEndianWriter {
 public:
  void Tag(std::string_view tag) { bytes_.insert(bytes_.end(), tag.begin(), tag.end()); }
  void U16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  void U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value & 0xFFFF));
    U16(static_cast<std::uint16_t>(value >> 16));
  }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::vector<std::uint8_t> EncodeWav16Mono(std::span<const std::int16_t> samples, int sampleRate) {
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerFrame);
  LittleEndianWriter out;
  out.Tag("RIFF");
  out.U32(kHeaderBytesAfterRiffSize + dataBytes);
  out.Tag("WAVE");
  out.Tag("fmt ");
  out.U32(kFmtChunkSize);
  out.U16(kPcmFormat);
  out.U16(kChannels);
  out.U32(rate);
  out.U32(rate * kBytesPerFrame);
  out.U16(kBytesPerFrame);
  out.U16(kBitsPerSample);
  out.Tag("data");
  out.U32(dataBytes);
  for (std::int16_t sample : samples) out.U16(static_cast<std::uint16_t>(sample));
  return out.Take();
}

}  // namespace alm::soundgen
