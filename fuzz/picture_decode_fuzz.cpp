// Feeds arbitrary bytes to the picture decoders. Whatever decodes must survive being written as a
// BMP and read back, and being stretched.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "gfx/bmp_reader.h"
#include "gfx/bmp_writer.h"
#include "gfx/canvas.h"
#include "gfx/picture_decode.h"

namespace {

constexpr int kMaxPixelsToRecheck = 1 << 16;
constexpr int kStretchWidth = 17;
constexpr int kStretchHeight = 13;

// Pictures up to the decoders' own limit are legal, but a few megabytes of pixels per run would slow
// the fuzzer to a crawl; the limit itself is covered by the unit tests.
constexpr std::uint64_t kMaxDeclaredPixels = 1 << 18;

std::uint32_t Le(std::span<const std::uint8_t> b, std::size_t at, std::size_t n) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < n && at + i < b.size(); ++i)
    v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
  return v;
}

std::uint64_t Magnitude(std::uint32_t v) {
  const auto s = static_cast<std::int32_t>(v);
  return s < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(s)) : static_cast<std::uint64_t>(s);
}

// The size the file claims: a BMP's header fields or a GIF's logical screen.
std::uint64_t DeclaredPixels(std::span<const std::uint8_t> b) {
  if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') {
    const std::size_t n = Le(b, 14, 4) == 12 ? 2 : 4;
    return Magnitude(n == 2 ? Le(b, 18, 2) : Le(b, 18, 4)) * Magnitude(n == 2 ? Le(b, 20, 2) : Le(b, 22, 4));
  }
  return static_cast<std::uint64_t>(Le(b, 6, 2)) * Le(b, 8, 2);
}

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

void Recheck(const alm::gfx::Bitmap& picture) {
  if (picture.width() * picture.height() > kMaxPixelsToRecheck) return;
  const std::optional<alm::gfx::Bitmap> reread = alm::gfx::DecodeBmp(alm::gfx::EncodeBmp24(picture));
  Require(reread.has_value() && reread->width() == picture.width() && reread->height() == picture.height());
  for (std::size_t i = 0; i < picture.pixels().size(); ++i) {
    const alm::gfx::Pixel a = picture.pixels()[i];
    const alm::gfx::Pixel b = reread->pixels()[i];
    Require(a.r == b.r && a.g == b.g && a.b == b.b && b.a == 255);
  }
  const alm::gfx::Bitmap small = alm::gfx::Stretch(picture, kStretchWidth, kStretchHeight);
  Require(small.width() == kStretchWidth && small.height() == kStretchHeight);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  if (DeclaredPixels(bytes) > kMaxDeclaredPixels) return 0;
  const std::optional<alm::gfx::Bitmap> picture = alm::gfx::DecodePicture(bytes);
  if (picture) Recheck(*picture);
  return 0;
}
