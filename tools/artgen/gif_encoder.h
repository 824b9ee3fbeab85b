// Writing a GIF89a file: one image with a global colour table of up to 256 colours, LZW-coded, and
// a graphic control extension naming the transparent colour, as the program's icons need.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/bitmap.h"

namespace alm::artgen {

inline constexpr int kGifMaxColours = 256;

// A picture as colour indices into its own palette.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<gfx::Pixel> palette;     // 1 to 256 colours; their alpha is not written
  std::vector<std::uint8_t> indices;  // width * height, top row first
  int transparentIndex = -1;          // the palette entry that stands for "see through", or none
};

// Throws std::invalid_argument for a picture that a GIF cannot hold as given (no pixels, a size
// above 65535, no palette or more than 256 colours, an index beyond the palette).
std::vector<std::uint8_t> EncodeGif89a(const IndexedPicture& picture);

}  // namespace alm::artgen
