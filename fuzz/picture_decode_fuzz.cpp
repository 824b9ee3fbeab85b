// Feeds arbitrary bytes to the picture decoders, whatever size the bytes claim: the decoders' own
// bounds must keep every run within the fuzzer's memory limit (run with -rss_limit_mb=512). Whatever
// decodes must survive being written as a BMP and read back, and being stretched; bytes said to
// decode surely, whose decoding may be put off, must decode, and the same answer must come from the
// file's first bytes and its size.
#include <algorithm>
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
  const std::optional<alm::gfx::Bitmap> picture = alm::gfx::DecodePicture(bytes);
  const bool surely = alm::gfx::PictureSurelyDecodes(bytes);
  if (surely) Require(picture.has_value());
  // The check from the file's start and size alone, which lets a file be read only when needed.
  Require(alm::gfx::PictureHeadSurelyDecodes(bytes.first(std::min(size, alm::gfx::kPictureHeadSize)), size) == surely);
  if (picture) Recheck(*picture);
  return 0;
}
