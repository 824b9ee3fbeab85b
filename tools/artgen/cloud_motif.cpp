#include "tools/artgen/cloud_motif.h"

#include <algorithm>
#include <array>

#include "tools/artgen/palette.h"

namespace alm::artgen {
namespace {

namespace p = palette;

// A part of a cloud in units of its size, relative to its centre: discs for heaps, ellipses
// (rx, ry) for layers.
struct Lobe {
  double dx;
  double dy;
  double rx;
  double ry;
};

constexpr int kArrangements = 4;
constexpr int kLobes = 6;
using Arrangement = std::array<Lobe, kLobes>;

constexpr std::array<Arrangement, kArrangements> kHeaps = {{
    {{{-0.30, 0.06, 0.17, 0}, {-0.12, -0.10, 0.24, 0}, {0.14, -0.04, 0.21, 0}, {0.33, 0.08, 0.14, 0},
      {0.02, 0.10, 0.20, 0}, {-0.02, -0.26, 0.14, 0}}},
    {{{-0.34, 0.08, 0.13, 0}, {-0.16, -0.02, 0.20, 0}, {0.06, -0.16, 0.25, 0}, {0.28, 0.00, 0.19, 0},
      {0.10, 0.10, 0.18, 0}, {0.38, 0.12, 0.10, 0}}},
    {{{-0.36, 0.10, 0.12, 0}, {-0.20, 0.00, 0.18, 0}, {-0.02, -0.12, 0.22, 0}, {0.20, -0.20, 0.18, 0},
      {0.30, 0.04, 0.18, 0}, {0.04, 0.10, 0.18, 0}}},
    {{{-0.28, 0.04, 0.19, 0}, {-0.06, -0.18, 0.22, 0}, {0.18, -0.10, 0.20, 0}, {0.36, 0.10, 0.12, 0},
      {0.00, 0.08, 0.22, 0}, {-0.40, 0.12, 0.10, 0}}},
}};

constexpr std::array<Arrangement, kArrangements> kLayers = {{
    {{{-0.08, -0.22, 0.36, 0.055}, {0.10, -0.08, 0.44, 0.065}, {-0.06, 0.06, 0.48, 0.07},
      {0.12, 0.20, 0.40, 0.06}, {-0.30, 0.30, 0.20, 0.04}, {0.30, -0.32, 0.16, 0.035}}},
    {{{0.00, -0.26, 0.30, 0.05}, {-0.14, -0.12, 0.42, 0.06}, {0.08, 0.02, 0.50, 0.075},
      {-0.04, 0.17, 0.44, 0.06}, {0.26, 0.30, 0.22, 0.045}, {-0.34, -0.02, 0.14, 0.035}}},
    {{{0.10, -0.24, 0.34, 0.05}, {-0.06, -0.10, 0.46, 0.07}, {0.14, 0.05, 0.40, 0.06},
      {-0.12, 0.18, 0.46, 0.065}, {0.00, 0.31, 0.30, 0.045}, {0.36, -0.10, 0.12, 0.03}}},
    {{{-0.12, -0.20, 0.40, 0.06}, {0.06, -0.04, 0.48, 0.075}, {-0.10, 0.12, 0.44, 0.065},
      {0.16, 0.26, 0.34, 0.05}, {-0.36, 0.34, 0.14, 0.035}, {0.32, -0.30, 0.18, 0.04}}},
}};

constexpr double kBaseBelowCentre = 0.20;  // a heap's flat base, in units of its size
constexpr double kTopAboveCentre = 0.45;
constexpr double kShadowShift = 0.03;
constexpr double kSlabHalfWidth = 0.34;
constexpr double kSlabHeight = 0.12;
constexpr double kLightOffset = 0.35;  // the lit point, in lobe radii up and left of its centre
constexpr double kLightReach = 1.55;   // in lobe radii: where the shade is deepest
constexpr double kShadowOpacity = 0.28;
constexpr double kLayerFeather = 3.0;
constexpr double kLayerOpacity = 0.88;
constexpr double kLayerShadeOpacity = 0.75;

const Arrangement& Pick(const std::array<Arrangement, kArrangements>& table, int variant) {
  return table[static_cast<std::size_t>((variant + kArrangements - 1) % kArrangements)];
}

Shape Below(double base) {
  return [base](double, double y) { return y - base; };
}

Shape LobeShape(const CloudPlace& place, const Lobe& lobe) {
  return Disc(place.cx + lobe.dx * place.size, place.cy + lobe.dy * place.size, lobe.rx * place.size);
}

// A low rounded slab under the lobes closes the gaps between them along the flat base.
Shape BaseSlab(const CloudPlace& place) {
  const double base = place.cy + kBaseBelowCentre * place.size;
  const double half = kSlabHalfWidth * place.size;
  const double height = kSlabHeight * place.size;
  return RoundedBox(place.cx - half, base - height, 2 * half, height + 1, height / 2);
}

Shape HeapShape(const CloudPlace& place, int variant) {
  Shape shape = BaseSlab(place);
  for (const Lobe& lobe : Pick(kHeaps, variant)) shape = Union(shape, LobeShape(place, lobe));
  return Intersect(shape, Below(place.cy + kBaseBelowCentre * place.size));
}

// Each lobe is lit from the upper left, so the heap reads as a rounded, solid body; the upper lobes
// go first and the lower ones stand in front of them.
void DrawLitLobe(Bitmap& target, const CloudPlace& place, const Lobe& lobe, double opacity) {
  const double cx = place.cx + lobe.dx * place.size;
  const double cy = place.cy + lobe.dy * place.size;
  const double r = lobe.rx * place.size;
  const Shape shape = Intersect(LobeShape(place, lobe), Below(place.cy + kBaseBelowCentre * place.size));
  Fill(target, shape,
       RadialGradient(cx - kLightOffset * r, cy - kLightOffset * r, kLightReach * r, WithAlpha(p::kCloudLit, opacity),
                      WithAlpha(p::kCloudShade, opacity)));
}

void DrawHeap(Bitmap& target, const CloudPlace& place, int variant, double opacity) {
  const Shape heap = HeapShape(place, variant);
  const double shift = kShadowShift * place.size;
  Fill(target, Shift(heap, shift, shift), Solid(WithAlpha(p::kBlack, kShadowOpacity * opacity)));
  const double top = place.cy - kTopAboveCentre * place.size;
  const double base = place.cy + kBaseBelowCentre * place.size;
  Fill(target, BaseSlab(place),
       VerticalGradient(top, base, WithAlpha(p::kCloudLit, opacity), WithAlpha(p::kCloudShade, opacity)));
  Arrangement lobes = Pick(kHeaps, variant);
  std::sort(lobes.begin(), lobes.end(), [](const Lobe& a, const Lobe& b) { return a.dy < b.dy; });
  for (const Lobe& lobe : lobes) DrawLitLobe(target, place, lobe, opacity);
}

void DrawLayers(Bitmap& target, const CloudPlace& place, int variant, double opacity) {
  for (const Lobe& lobe : Pick(kLayers, variant)) {
    const double cy = place.cy + lobe.dy * place.size;
    const double ry = lobe.ry * place.size;
    const Shape band = Ellipse(place.cx + lobe.dx * place.size, cy, lobe.rx * place.size, ry);
    FillSoft(target, band, kLayerFeather,
             VerticalGradient(cy - ry, cy + ry, WithAlpha(p::kCloudLit, kLayerOpacity * opacity),
                              WithAlpha(p::kCloudShade, kLayerShadeOpacity * opacity)));
  }
}

}  // namespace

void DrawCloud(Bitmap& target, CloudForm form, const CloudPlace& place, int variant, double opacity) {
  if (form == CloudForm::Heaped) {
    DrawHeap(target, place, variant, opacity);
  } else {
    DrawLayers(target, place, variant, opacity);
  }
}

}  // namespace alm::artgen
