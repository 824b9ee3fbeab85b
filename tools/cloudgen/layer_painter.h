// Cloud layer textures: a tileable sheet of cloud at a given coverage, seen from below or above.
#pragma once

#include <cstdint>

#include "gfx/bitmap.h"
#include "tools/cloudgen/looks.h"

namespace alm::cloudgen {

inline constexpr int kTextureSize = 256;

struct LayerOrder {
  double coverage = 0.5;  // share of the texture that is cloud
  bool above = false;
  std::uint64_t seed = 0;
};

gfx::Bitmap PaintLayer(const LayerLook& look, const LayerOrder& order);

// Straight mix of two colours, t from 0 (a) to 1 (b); alpha is taken from a.
gfx::Pixel Mix(gfx::Pixel a, gfx::Pixel b, double t);
gfx::Pixel Scaled(gfx::Pixel p, double brightness);

}  // namespace alm::cloudgen
