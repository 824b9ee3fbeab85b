// Writing BMP files: a BITMAPINFOHEADER, uncompressed bottom-up rows, 96 dots per inch. The program,
// the artwork tools and the cloud generator all write their pictures through here.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/bitmap.h"

namespace alm::gfx {

// 24 bits per pixel; transparent pixels are written as their colour.
std::vector<std::uint8_t> EncodeBmp24(const Bitmap& bitmap);
// 32 bits per pixel, bytes blue, green, red, alpha: the form of the simulator's cloud textures.
std::vector<std::uint8_t> EncodeBmp32(const Bitmap& bitmap);

}  // namespace alm::gfx
