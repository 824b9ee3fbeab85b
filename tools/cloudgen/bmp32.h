// 32-bit BMP files with an alpha channel, the form of the simulator's cloud textures.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/bitmap.h"

namespace alm::cloudgen {

// BITMAPINFOHEADER, BI_RGB, 32 bits per pixel, bottom-up rows, bytes blue, green, red, alpha.
std::vector<std::uint8_t> EncodeBmp32(const ui::Bitmap& bitmap);

}  // namespace alm::cloudgen
