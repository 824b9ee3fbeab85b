// The altitude bar's skies for day, dusk (also dawn) and night: 200 x 744 pixels with the ground's
// surface at row 400. The bar shows an 88 x 328 window of it, centred across and sliding up and
// down so that row 400 lies on the airport's elevation; so the picture carries no altitudes, only
// a sky that deepens with height, a few clouds, the runway and the ground beneath it.
#include "tools/artgen/instrument_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "tools/artgen/cloud_motif.h"

namespace alm::artgen {
namespace {

constexpr int kGroundRow = 400;
constexpr int kRunwayLeft = 22;
constexpr int kRunwayRight = 178;
constexpr int kRunwayThickness = 3;
constexpr int kGrassThickness = 5;
constexpr double kPixelCentre = 0.5;

struct Stop {
  double row;
  Pixel colour;
};

struct CloudSpot {
  CloudForm form;
  double cx;
  double cy;
  double size;
  int variant;
  double opacity;
};

// One time of day: its sky, the light on its clouds, and how its ground is lit.
struct SkyLook {
  std::vector<Stop> sky;
  Pixel cloudLit;
  Pixel cloudShade;
  double groundLight;  // 1 in daylight
  Pixel groundTint;    // what the ground is pulled towards as the light goes
};

// Cumulus with bases some 3500 feet above the ground, and high cirrus; the bar's window runs from
// x 56 to 144, the clouds beyond it finish the picture for larger screens.
constexpr CloudSpot kClouds[] = {
    {CloudForm::Layered, 96, 138, 110, 2, 0.32}, {CloudForm::Layered, 150, 206, 90, 1, 0.24},
    {CloudForm::Heaped, 128, 336, 54, 1, 1.0},
    {CloudForm::Heaped, 28, 344, 60, 3, 1.0},     {CloudForm::Heaped, 74, 352, 40, 2, 1.0},
    {CloudForm::Heaped, 182, 348, 50, 4, 1.0},
};

const SkyLook kDay{{{0, {8, 40, 118, 255}}, {200, {34, 96, 178, 255}}, {360, {112, 168, 222, 255}},
                    {400, {190, 216, 236, 255}}},
                   {255, 255, 255, 255},
                   {146, 160, 186, 255},
                   1.0,
                   {0, 0, 0, 255}};

const SkyLook kDusk{{{0, {8, 10, 44, 255}},
                     {170, {44, 40, 104, 255}},
                     {300, {150, 80, 112, 255}},
                     {370, {236, 132, 82, 255}},
                     {400, {255, 194, 124, 255}}},
                    {255, 196, 150, 255},
                    {96, 66, 108, 255},
                    0.55,
                    {60, 30, 40, 255}};

const SkyLook kNight{{{0, {0, 1, 8, 255}}, {260, {4, 10, 30, 255}}, {400, {20, 34, 68, 255}}},
                     {62, 72, 98, 255},
                     {20, 24, 40, 255},
                     0.22,
                     {6, 10, 24, 255}};

Paint SkyPaint(const std::vector<Stop>& stops) {
  return [stops](int, int y) {
    const double row = y + kPixelCentre;
    if (row <= stops.front().row) return stops.front().colour;
    for (std::size_t i = 1; i < stops.size(); ++i) {
      if (row <= stops[i].row) {
        return Mix(stops[i - 1].colour, stops[i].colour, (row - stops[i - 1].row) / (stops[i].row - stops[i - 1].row));
      }
    }
    return stops.back().colour;
  };
}

// The cloud motif paints in daylight colours; drawn alone on black, its brightness gives both its
// coverage and its shading, which are laid over the sky in the light of the time of day.
constexpr double kCloudShadeLevel = 0.62;  // about the motif's shaded side

double Brightness(Pixel p) { return (0.299 * p.r + 0.587 * p.g + 0.114 * p.b) / 255.0; }

void DrawCloudsIn(Bitmap& picture, const SkyLook& look) {
  Bitmap layer(picture.width(), picture.height(), Pixel{0, 0, 0, 255});
  for (const CloudSpot& c : kClouds) DrawCloud(layer, c.form, CloudPlace{c.cx, c.cy, c.size}, c.variant, c.opacity);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const double b = Brightness(layer.at(x, y));
      if (b <= 0) continue;
      const double coverage = std::min(1.0, b / kCloudShadeLevel);
      const double tone = std::clamp((b - kCloudShadeLevel) / (1.0 - kCloudShadeLevel), 0.0, 1.0);
      BlendPixel(picture, x, y, Mix(look.cloudShade, look.cloudLit, tone), coverage);
    }
  }
}

Pixel Lit(const SkyLook& look, Pixel colour) {
  const Pixel dark = Mix(look.groundTint, colour, look.groundLight);
  return Pixel{dark.r, dark.g, dark.b, 255};
}

// A soil of gently waving layers, darker with depth, with scattered stones.
constexpr Pixel kGrass{74, 128, 52, 255};
constexpr Pixel kGrassTop{112, 160, 72, 255};
constexpr Pixel kRunway{70, 72, 76, 255};
constexpr Pixel kRunwayTop{128, 130, 134, 255};
constexpr Pixel kSoilTop{112, 86, 54, 255};
constexpr Pixel kSoilDeep{46, 34, 24, 255};
constexpr double kStrataPeriod = 26;
constexpr double kStrataWave = 3;
constexpr double kStrataShade = 0.16;
constexpr double kStrataWander = 17;  // pixels across per radian of the layers' wave
constexpr int kStones = 50;
constexpr double kStoneOpacity = 0.5;
constexpr int kStonesBelowSurface = 6;
constexpr double kStoneSmallest = 1.2;  // half height, pixels
constexpr double kStoneSpread = 2.2;
constexpr double kStoneFlatness = 1.5;  // width over height
constexpr Pixel kStonePale{150, 138, 120, 255};
constexpr Pixel kStoneDark{80, 70, 60, 255};
constexpr std::uint32_t kStoneSeed = 7;

// A fixed sequence of pseudo-random numbers in 0..1, so the picture is the same at every build.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  // A linear congruential step (Numerical Recipes' constants); the top 24 bits as the fraction.
  double next() {
    state_ = state_ * kMultiplier + kIncrement;
    return (state_ >> kDroppedBits) / static_cast<double>(1u << kFractionBits);
  }

 private:
  static constexpr std::uint32_t kMultiplier = 1664525u;
  static constexpr std::uint32_t kIncrement = 1013904223u;
  static constexpr int kDroppedBits = 8;
  static constexpr int kFractionBits = 24;
  std::uint32_t state_;
};

void DrawSoil(Bitmap& picture, const SkyLook& look) {
  const int top = kGroundRow + kGrassThickness;
  for (int y = top; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const double depth = static_cast<double>(y - top) / (picture.height() - top);
      const double wave = std::sin((y + kStrataWave * std::sin(x / kStrataWander)) * 2 * std::numbers::pi / kStrataPeriod);
      const Pixel soil = Mix(Mix(kSoilTop, kSoilDeep, std::sqrt(depth)), kSoilDeep, kStrataShade * (wave + 1) / 2);
      picture.set(x, y, Lit(look, soil));
    }
  }
  Scatter scatter(kStoneSeed);
  const int first = top + kStonesBelowSurface;
  for (int i = 0; i < kStones; ++i) {
    const double x = scatter.next() * picture.width();
    const double y = first + scatter.next() * (picture.height() - first);
    const double r = kStoneSmallest + scatter.next() * kStoneSpread;
    const Pixel stone = Mix(kStonePale, kStoneDark, scatter.next());
    Fill(picture, Ellipse(x, y, r * kStoneFlatness, r), Solid(WithAlpha(Lit(look, stone), kStoneOpacity)));
  }
}

void DrawSurface(Bitmap& picture, const SkyLook& look) {
  FillBox(picture, PixelRect{0, kGroundRow, picture.width(), kGrassThickness},
          VerticalGradient(kGroundRow, kGroundRow + kGrassThickness, Lit(look, kGrassTop), Lit(look, kGrass)));
  FillBox(picture, PixelRect{kRunwayLeft, kGroundRow, kRunwayRight - kRunwayLeft, kRunwayThickness},
          Solid(Lit(look, kRunway)));
  FillBox(picture, PixelRect{kRunwayLeft, kGroundRow, kRunwayRight - kRunwayLeft, 1}, Solid(Lit(look, kRunwayTop)));
}

// Night: stars fading out towards the haze of the horizon, a crescent moon, and the runway's edge
// lights along the ground line.
constexpr int kStars = 160;
constexpr int kStarsFadeFrom = 250;
constexpr int kStarsAboveGround = 10;
constexpr double kFaintestStar = 0.25;  // brightness 0..1; most stars are faint
constexpr double kStarSmallest = 0.45;  // radius, pixels, growing with brightness
constexpr double kStarGrowth = 0.5;
constexpr std::uint32_t kStarSeed = 2026;
constexpr Pixel kStar{236, 240, 255, 255};
constexpr Corner kMoon{118, 168};
constexpr double kMoonRadius = 7;
constexpr Corner kMoonShadow{121.5, 165.5};
constexpr Pixel kMoonLight{244, 236, 206, 255};
constexpr double kMoonGlowReach = 6;
constexpr double kMoonGlow = 0.25;
constexpr int kLightSpacing = 12;
constexpr Pixel kEdgeLight{255, 226, 160, 255};
constexpr Pixel kThresholdLight{90, 255, 130, 255};
constexpr double kLampRadius = 0.8;
constexpr double kLampGlowReach = 2.2;
constexpr double kLampGlow = 0.55;

void DrawStars(Bitmap& picture) {
  Scatter scatter(kStarSeed);
  for (int i = 0; i < kStars; ++i) {
    const double x = scatter.next() * picture.width();
    const double y = scatter.next() * (kGroundRow - kStarsAboveGround);
    const double brightness = kFaintestStar + (1 - kFaintestStar) * scatter.next() * scatter.next();
    const double fade = y < kStarsFadeFrom ? 1.0 : 1.0 - (y - kStarsFadeFrom) / (kGroundRow - kStarsFadeFrom);
    Fill(picture, Disc(x, y, kStarSmallest + kStarGrowth * brightness), Solid(WithAlpha(kStar, brightness * fade)));
  }
}

// The lit part of the moon: its disc outside the disc of its shadow.
void DrawMoon(Bitmap& picture) {
  const Shape moon = Disc(kMoon.x, kMoon.y, kMoonRadius);
  const Shape shadow = Disc(kMoonShadow.x, kMoonShadow.y, kMoonRadius);
  const Shape crescent = Intersect(moon, [shadow](double x, double y) { return -shadow(x, y); });
  Glow(picture, crescent, kMoonGlowReach, kMoonLight, kMoonGlow);
  Fill(picture, crescent, Solid(kMoonLight));
}

void DrawRunwayLights(Bitmap& picture) {
  for (int x = kRunwayLeft; x <= kRunwayRight; x += kLightSpacing) {
    const bool threshold = x == kRunwayLeft || x + kLightSpacing > kRunwayRight;
    const Pixel colour = threshold ? kThresholdLight : kEdgeLight;
    const Shape lamp = Disc(x + kPixelCentre, kGroundRow - kPixelCentre, kLampRadius);
    Glow(picture, lamp, kLampGlowReach, colour, kLampGlow);
    Fill(picture, lamp, Solid(colour));
  }
}

void PaintSky(Bitmap& picture, const SkyLook& look) {
  FillBox(picture, PixelRect{0, 0, picture.width(), kGroundRow}, SkyPaint(look.sky));
}

void PaintBar(Bitmap& picture, const SkyLook& look, bool night) {
  PaintSky(picture, look);
  if (night) {
    DrawStars(picture);
    DrawMoon(picture);
  }
  DrawCloudsIn(picture, look);
  DrawSoil(picture, look);
  DrawSurface(picture, look);
  if (night) DrawRunwayLights(picture);
}

}  // namespace

void PaintAltitudeDay(gfx::Bitmap& picture, const Lettering&) { PaintBar(picture, kDay, false); }
void PaintAltitudeDusk(gfx::Bitmap& picture, const Lettering&) { PaintBar(picture, kDusk, false); }
void PaintAltitudeNight(gfx::Bitmap& picture, const Lettering&) { PaintBar(picture, kNight, true); }

}  // namespace alm::artgen
