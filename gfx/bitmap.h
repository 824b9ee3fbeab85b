// A picture in memory: 32-bit pixels, top row first, with an alpha channel for transparency.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/color.h"

namespace alm::gfx {

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;  // 0 is fully transparent (GIF transparency)
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = Pixel{});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  Pixel at(int x, int y) const { return pixels_[index(x, y)]; }
  void set(int x, int y, Pixel p) { pixels_[index(x, y)] = p; }
  // Writes only when (x, y) lies inside; drawing code clips through this.
  void plot(int x, int y, Pixel p);
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  void fill(Pixel p);
  const std::vector<Pixel>& pixels() const { return pixels_; }
  std::vector<Pixel>& pixels() { return pixels_; }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

inline Pixel ToPixel(Color c) { return Pixel{c.r, c.g, c.b, 255}; }

}  // namespace alm::gfx
