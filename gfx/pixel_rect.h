// A rectangle of whole pixels.
#pragma once

namespace alm::gfx {

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace alm::gfx
