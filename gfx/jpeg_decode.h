// Reading JPEG files: sequential and progressive Huffman-coded JPEG with 8-bit greyscale, YCbCr or
// RGB samples. A damaged file gives no picture.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gfx/bitmap.h"

namespace alm::gfx {

std::optional<Bitmap> DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace alm::gfx
