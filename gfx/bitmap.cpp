#include "gfx/bitmap.h"

#include <algorithm>

namespace alm::gfx {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void Bitmap::plot(int x, int y, Pixel p) {
  if (contains(x, y)) set(x, y, p);
}

void Bitmap::fill(Pixel p) { std::fill(pixels_.begin(), pixels_.end(), p); }

}  // namespace alm::gfx
