#include "tools/cloudgen/looks.h"

#include <algorithm>

namespace alm::cloudgen {
namespace {

constexpr gfx::Pixel Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return gfx::Pixel{r, g, b, 255}; }

// Set 1, soft fair weather: rounded bright heaps, pale bases, gentle edges.
const Look kFairWeather{
    .seed = 0x5EED0001,
    .cirrus = {.shape = {.cellsX = 1, .cellsY = 8, .octaves = 6, .gain = 0.55, .billow = false, .warp = 0.10},
               .softness = 0.22, .maxAlpha = 0.70, .lit = Rgb(255, 255, 255), .shade = Rgb(214, 224, 240),
               .shadeDepth = 0.3, .relief = 0.3},
    .cumulus = {.shape = {.cellsX = 4, .cellsY = 4, .octaves = 6, .gain = 0.5, .billow = false, .warp = 0.02},
                .softness = 0.24, .maxAlpha = 0.96, .lit = Rgb(255, 255, 255), .shade = Rgb(186, 194, 212),
                .shadeDepth = 0.7, .relief = 0.7},
    .stratus = {.shape = {.cellsX = 2, .cellsY = 4, .octaves = 5, .gain = 0.45, .billow = false, .warp = 0.04},
                .softness = 0.28, .maxAlpha = 0.90, .lit = Rgb(238, 240, 244), .shade = Rgb(184, 188, 198),
                .shadeDepth = 0.55, .relief = 0.4},
    .cumulonimbus = {.shape = {.cellsX = 3, .cellsY = 3, .octaves = 6, .gain = 0.55, .billow = true, .warp = 0.06},
                     .softness = 0.10, .maxAlpha = 1.0, .lit = Rgb(255, 255, 255), .shade = Rgb(150, 156, 172),
                     .shadeDepth = 0.8, .relief = 1.5},
    .puff = {.minBlobs = 4, .maxBlobs = 7, .stretchX = 1.1, .bulges = 3, .flatBase = 1.0, .roughness = 0.12,
             .noiseCells = 5,
             .lit = Rgb(255, 255, 255), .shade = Rgb(176, 186, 204), .ambient = 0.55, .baseDarkening = 0.15,
             .maxAlpha = 1.0, .softness = 0.22},
};

// Set 2, dramatic: dense billows, dark bases, hard edges and strong contrast.
const Look kDramatic{
    .seed = 0x5EED0002,
    .cirrus = {.shape = {.cellsX = 1, .cellsY = 6, .octaves = 6, .gain = 0.6, .billow = false, .warp = 0.09},
               .softness = 0.12, .maxAlpha = 0.88, .lit = Rgb(255, 252, 246), .shade = Rgb(178, 184, 204),
               .shadeDepth = 0.5, .relief = 1.0},
    .cumulus = {.shape = {.cellsX = 4, .cellsY = 4, .octaves = 6, .gain = 0.5, .billow = false, .warp = 0.03},
                .softness = 0.06, .maxAlpha = 1.0, .lit = Rgb(252, 250, 246), .shade = Rgb(84, 90, 108),
                .shadeDepth = 0.95, .relief = 1.2},
    .stratus = {.shape = {.cellsX = 2, .cellsY = 5, .octaves = 6, .gain = 0.52, .billow = false, .warp = 0.06},
                .softness = 0.14, .maxAlpha = 0.97, .lit = Rgb(214, 216, 222), .shade = Rgb(96, 100, 112),
                .shadeDepth = 0.85, .relief = 1.2},
    .cumulonimbus = {.shape = {.cellsX = 3, .cellsY = 3, .octaves = 6, .gain = 0.6, .billow = true, .warp = 0.08},
                     .softness = 0.05, .maxAlpha = 1.0, .lit = Rgb(250, 248, 244), .shade = Rgb(62, 66, 82),
                     .shadeDepth = 0.9, .relief = 2.5},
    .puff = {.minBlobs = 6, .maxBlobs = 9, .stretchX = 1.0, .bulges = 5, .flatBase = 1.0, .roughness = 0.16,
             .noiseCells = 6,
             .lit = Rgb(255, 252, 246), .shade = Rgb(92, 98, 118), .ambient = 0.45, .baseDarkening = 0.55,
             .maxAlpha = 1.0, .softness = 0.10},
};

// Set 3, wispy and high: thin streaks drawn out by the wind, little shade.
const Look kWispy{
    .seed = 0x5EED0003,
    .cirrus = {.shape = {.cellsX = 1, .cellsY = 12, .octaves = 6, .gain = 0.6, .billow = false, .warp = 0.12},
               .softness = 0.30, .maxAlpha = 0.62, .lit = Rgb(255, 255, 255), .shade = Rgb(226, 232, 244),
               .shadeDepth = 0.2, .relief = 0.2},
    .cumulus = {.shape = {.cellsX = 2, .cellsY = 7, .octaves = 6, .gain = 0.58, .billow = false, .warp = 0.10},
                .softness = 0.30, .maxAlpha = 0.75, .lit = Rgb(255, 255, 255), .shade = Rgb(212, 220, 234),
                .shadeDepth = 0.35, .relief = 0.6},
    .stratus = {.shape = {.cellsX = 1, .cellsY = 6, .octaves = 6, .gain = 0.55, .billow = false, .warp = 0.10},
                .softness = 0.36, .maxAlpha = 0.78, .lit = Rgb(244, 246, 250), .shade = Rgb(200, 206, 218),
                .shadeDepth = 0.4, .relief = 0.3},
    .cumulonimbus = {.shape = {.cellsX = 2, .cellsY = 4, .octaves = 6, .gain = 0.58, .billow = true, .warp = 0.14},
                     .softness = 0.18, .maxAlpha = 0.9, .lit = Rgb(255, 255, 255), .shade = Rgb(180, 188, 204),
                     .shadeDepth = 0.6, .relief = 1.5},
    .puff = {.minBlobs = 4, .maxBlobs = 7, .stretchX = 2.2, .bulges = 1, .flatBase = 0.0, .roughness = 0.9,
             .noiseCells = 3,
             .lit = Rgb(255, 255, 255), .shade = Rgb(206, 214, 230), .ambient = 0.7, .baseDarkening = 0.05,
             .maxAlpha = 0.8, .softness = 0.7, .wispiness = 0.6},
};

// The stand-in stock textures: few octaves, flat colour and stepped opacity, plainly not a set.
const Look kStock{
    .seed = 0x5EED2000,
    .cirrus = {.shape = {.cellsX = 2, .cellsY = 8, .octaves = 2, .gain = 0.5, .billow = false, .warp = 0},
               .softness = 0.04, .maxAlpha = 0.6, .lit = Rgb(236, 238, 244), .shade = Rgb(220, 224, 232),
               .shadeDepth = 0.5, .relief = 0, .posterize = 3},
    .cumulus = {.shape = {.cellsX = 4, .cellsY = 4, .octaves = 2, .gain = 0.5, .billow = false, .warp = 0},
                .softness = 0.04, .maxAlpha = 0.85, .lit = Rgb(232, 234, 238), .shade = Rgb(196, 200, 210),
                .shadeDepth = 0.5, .relief = 0, .posterize = 3},
    .stratus = {.shape = {.cellsX = 2, .cellsY = 4, .octaves = 2, .gain = 0.5, .billow = false, .warp = 0},
                .softness = 0.06, .maxAlpha = 0.85, .lit = Rgb(214, 216, 220), .shade = Rgb(180, 184, 192),
                .shadeDepth = 0.5, .relief = 0, .posterize = 3},
    .cumulonimbus = {.shape = {.cellsX = 3, .cellsY = 3, .octaves = 2, .gain = 0.5, .billow = false, .warp = 0},
                     .softness = 0.04, .maxAlpha = 0.95, .lit = Rgb(220, 222, 228), .shade = Rgb(150, 154, 166),
                     .shadeDepth = 0.7, .relief = 0, .posterize = 3},
    .puff = {.minBlobs = 1, .maxBlobs = 3, .stretchX = 1.0, .flatBase = 0.0, .roughness = 0.0, .noiseCells = 4,
             .lit = Rgb(234, 236, 240), .shade = Rgb(234, 236, 240), .ambient = 1.0, .baseDarkening = 0.0,
             .maxAlpha = 0.85, .softness = 0.5, .shaded = false, .posterize = 4},
};

const Look* const kShipped[] = {&kFairWeather, &kDramatic, &kWispy};

}  // namespace

const Look& ShippedLook(int set) { return *kShipped[std::clamp(set, 1, 3) - 1]; }

const Look& StockLook() { return kStock; }

const LayerLook& LayerLookFor(const Look& look, Family family) {
  switch (family) {
    case Family::Cirrus: return look.cirrus;
    case Family::Stratus: return look.stratus;
    case Family::Cumulonimbus: return look.cumulonimbus;
    default: return look.cumulus;
  }
}

}  // namespace alm::cloudgen
