// Cloud layer textures: a tileable sheet of cloud at a given coverage, seen from below or above.
#pragma once

#include <cstdint>

#include "tools/cloudgen/looks.h"
#include "ui/bitmap.h"

namespace alm::cloudgen {

inline constexpr int kTextureSize = 256;

struct LayerOrder {
  double coverage = 0.5;  // share of the texture that is cloud
  bool above = false;
  std::uint64_t seed = 0;
};

ui::Bitmap PaintLayer(const LayerLook& look, const LayerOrder& order);

// Straight mix of two colours, t from 0 (a) to 1 (b); alpha is taken from a.
ui::Pixel Mix(ui::Pixel a, ui::Pixel b, double t);
ui::Pixel Scaled(ui::Pixel p, double brightness);

}  // namespace alm::cloudgen
