// Feeds arbitrary bytes to the JPEG decoder. Whatever decodes must have the size its frame header
// gives and be fully opaque.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "gfx/jpeg_decode.h"

namespace {

// Frames up to the decoder's own limit are legal, but megapixels per run would slow the fuzzer to a
// crawl; the limit itself is covered by the unit tests.
constexpr std::uint64_t kMaxDeclaredPixels = 1 << 18;

struct FrameSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

bool IsFrameMarker(std::uint8_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

// The size in the frame header, found by walking the segments before the first scan as the decoder
// does; pictures decoded from files whose frame this walk cannot find are a fault.
std::optional<FrameSize> FrameSizeOf(std::span<const std::uint8_t> b) {
  constexpr std::size_t kHeightOffset = 3;  // after the marker and the length
  constexpr std::size_t kWidthOffset = 5;
  constexpr std::uint8_t kStartOfScan = 0xDA;
  std::size_t pos = 2;
  while (pos < b.size() && b[pos] == 0xFF) {
    while (pos < b.size() && b[pos] == 0xFF) ++pos;
    if (pos + kWidthOffset + 1 >= b.size()) break;
    const std::uint8_t marker = b[pos];
    const auto be16 = [&](std::size_t at) { return static_cast<std::uint32_t>(b[pos + at] << 8 | b[pos + at + 1]); };
    if (IsFrameMarker(marker)) return FrameSize{be16(kWidthOffset), be16(kHeightOffset)};
    if (marker == kStartOfScan) break;
    pos += 1 + be16(1);
  }
  return std::nullopt;
}

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const std::optional<FrameSize> frame = FrameSizeOf(bytes);
  if (frame && static_cast<std::uint64_t>(frame->width) * frame->height > kMaxDeclaredPixels) return 0;
  const std::optional<alm::gfx::Bitmap> picture = alm::gfx::DecodeJpeg(bytes);
  if (!picture) return 0;
  Require(frame.has_value() && static_cast<std::uint32_t>(picture->width()) == frame->width &&
          static_cast<std::uint32_t>(picture->height()) == frame->height);
  for (const alm::gfx::Pixel& p : picture->pixels()) Require(p.a == 255);
  return 0;
}
