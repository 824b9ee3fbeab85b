// The look of each cloud set: how its layers and 3D puffs are shaped and coloured.
#pragma once

#include <cstdint>

#include "gfx/bitmap.h"
#include "tools/cloudgen/noise.h"
#include "tools/cloudgen/texture_kind.h"

namespace alm::cloudgen {

// One layer family of one set.
struct LayerLook {
  FractalSpec shape;
  double softness = 0.1;    // width of the edge ramp, as a share of the field's range
  double maxAlpha = 1.0;    // opacity of the thickest cloud
  gfx::Pixel lit;            // thin cloud with the sun through it (from below) or sunlit tops (above)
  gfx::Pixel shade;          // the darkest base of thick cloud
  double shadeDepth = 0.5;  // how far thick parts go from lit toward shade seen from below
  double relief = 0.0;      // strength of the side light that models the heaps
  int posterize = 0;        // levels of opacity and shade; 0 keeps them smooth
};

// The 3D-cloud sprites of one set.
struct PuffLook {
  int minBlobs = 4;
  int maxBlobs = 8;
  double stretchX = 1.0;      // ellipses wider than high for wispy sets
  int bulges = 0;             // smaller heaps on the top of each blob: the cauliflower outline
  double flatBase = 0.0;      // 1 cuts the base straight, as fair-weather cumulus have it
  double roughness = 0.3;     // how much noise breaks up the outline
  int noiseCells = 6;
  gfx::Pixel lit;
  gfx::Pixel shade;
  double ambient = 0.4;       // light that reaches the side away from the sun
  double baseDarkening = 0.2;  // extra shade toward the base
  double maxAlpha = 1.0;
  double softness = 0.15;     // edge ramp, as a share of a blob's radius
  double wispiness = 0.0;     // 1 tears the whole sprite into streaks along its length
  bool shaded = true;         // false: one flat colour, as plain stock sprites are
  int posterize = 0;
};

struct Look {
  std::uint64_t seed = 0;
  LayerLook cirrus;
  LayerLook cumulus;
  LayerLook stratus;
  LayerLook cumulonimbus;
  PuffLook puff;
};

// Sets 1 to 3 that come with the program.
const Look& ShippedLook(int set);
// The plain stand-in for the simulator's own textures.
const Look& StockLook();

const LayerLook& LayerLookFor(const Look& look, Family family);

}  // namespace alm::cloudgen
