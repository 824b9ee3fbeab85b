#include "gfx/bmp_writer.h"

#include "gfx/bmp_format.h"

namespace alm::gfx {
namespace {

constexpr std::uint32_t kPixelsPerMetre96Dpi = 3780;
constexpr std::uint32_t kRowAlignment = 4;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutHeaders(std::vector<std::uint8_t>& out, std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerPixel,
                std::uint32_t imageSize) {
  const std::uint32_t dataOffset = kBmpFileHeaderSize + kBmpInfoHeaderSize;
  out.push_back('B');
  out.push_back('M');
  Put32(out, dataOffset + imageSize);
  Put32(out, 0);  // reserved
  Put32(out, dataOffset);
  Put32(out, kBmpInfoHeaderSize);
  Put32(out, width);
  Put32(out, height);  // positive: bottom-up rows
  Put16(out, 1);       // planes
  Put16(out, bitsPerPixel);
  Put32(out, kBmpUncompressed);
  Put32(out, imageSize);
  Put32(out, kPixelsPerMetre96Dpi);
  Put32(out, kPixelsPerMetre96Dpi);
  Put32(out, 0);  // colours used
  Put32(out, 0);  // important colours
}

// The one writer of both depths: a pixel is its blue, green and red bytes, and with alpha its alpha.
std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap, bool withAlpha) {
  const std::uint32_t bytesPerPixel = withAlpha ? 4 : 3;
  const auto width = static_cast<std::uint32_t>(bitmap.width());
  const auto height = static_cast<std::uint32_t>(bitmap.height());
  const std::uint32_t stride = (width * bytesPerPixel + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
  const std::uint32_t imageSize = stride * height;
  std::vector<std::uint8_t> out;
  out.reserve(kBmpFileHeaderSize + kBmpInfoHeaderSize + imageSize);
  PutHeaders(out, width, height, bytesPerPixel * 8, imageSize);
  for (int y = bitmap.height() - 1; y >= 0; --y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      const Pixel p = bitmap.at(x, y);
      out.insert(out.end(), {p.b, p.g, p.r});
      if (withAlpha) out.push_back(p.a);
    }
    out.resize(out.size() + (stride - width * bytesPerPixel), 0);
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const Bitmap& bitmap) { return EncodeBmp(bitmap, false); }
std::vector<std::uint8_t> EncodeBmp32(const Bitmap& bitmap) { return EncodeBmp(bitmap, true); }

}  // namespace alm::gfx
