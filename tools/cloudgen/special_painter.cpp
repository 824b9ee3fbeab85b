#include "tools/cloudgen/special_painter.h"

#include <cmath>

#include "tools/cloudgen/layer_painter.h"
#include "tools/cloudgen/noise.h"

namespace alm::cloudgen {
namespace {

// A trail runs along a line that wraps on the texture: horizontal, or at 45 degrees either way.
enum class Heading { Level, Rising, Falling };

struct Trail {
  Heading heading;
  double offset;     // where the line crosses x = 0
  double width;      // pixels from the centre to where the trail has faded
  double opacity;
  bool twin;         // a fresh trail still shows the two engines' streams
};

constexpr Trail kTrails[] = {
    {Heading::Rising, 40, 3.0, 0.90, true},
    {Heading::Rising, 150, 9.0, 0.55, false},
    {Heading::Falling, 90, 5.0, 0.75, false},
    {Heading::Level, 200, 14.0, 0.35, false},
};

constexpr double kSize = kTextureSize;
constexpr double kTwinGap = 2.2;  // pixels between the two streams of a fresh trail
constexpr double kSqrtHalf = 0.70710678118654752;
constexpr gfx::Pixel kTrailColour{252, 252, 255, 0};

double Wrapped(double v) { return v - kSize * std::floor(v / kSize + 0.5); }

// Distance from (x, y) to the trail's line, the line repeated every texture width.
double DistanceTo(const Trail& t, double x, double y) {
  switch (t.heading) {
    case Heading::Level: return std::fabs(Wrapped(y - t.offset));
    case Heading::Rising: return std::fabs(Wrapped(y + x - t.offset)) * kSqrtHalf;
    case Heading::Falling: return std::fabs(Wrapped(y - x - t.offset)) * kSqrtHalf;
  }
  return kSize;
}

double Profile(double distance, double width) { return std::exp(-(distance * distance) / (width * width)); }

double TrailOpacity(const Trail& t, double x, double y, double breakup) {
  const double d = DistanceTo(t, x, y);
  const double width = t.width * (0.8 + 0.5 * breakup);
  const double core = t.twin ? std::max(Profile(d - kTwinGap, width), Profile(d + kTwinGap, width))
                             : Profile(d, width);
  return core * t.opacity * (0.6 + 0.4 * breakup);
}

constexpr FractalSpec kBreakup{.cellsX = 8, .cellsY = 8, .octaves = 4, .gain = 0.5, .billow = false, .warp = 0};
constexpr FractalSpec kHaze{.cellsX = 2, .cellsY = 2, .octaves = 3, .gain = 0.5, .billow = false, .warp = 0};
constexpr gfx::Pixel kFogColour{196, 198, 204, 0};
constexpr double kFogOpacity = 0.80;
constexpr double kFogVariation = 0.06;

std::uint8_t AlphaByte(double opacity) { return static_cast<std::uint8_t>(std::lround(255.0 * Clamp01(opacity))); }

}  // namespace

gfx::Bitmap PaintJetTrails(std::uint64_t seed) {
  const Field breakup = FractalField(seed, kBreakup, kTextureSize);
  gfx::Bitmap bitmap(kTextureSize, kTextureSize);
  for (int y = 0; y < kTextureSize; ++y) {
    for (int x = 0; x < kTextureSize; ++x) {
      double clear = 1.0;
      for (const Trail& t : kTrails) clear *= 1.0 - TrailOpacity(t, x, y, breakup.at(x, y));
      gfx::Pixel p = kTrailColour;
      p.a = AlphaByte(1.0 - clear);
      bitmap.set(x, y, p);
    }
  }
  return bitmap;
}

gfx::Bitmap PaintFog(std::uint64_t seed) {
  const Field haze = FractalField(seed, kHaze, kTextureSize);
  gfx::Bitmap bitmap(kTextureSize, kTextureSize);
  for (int y = 0; y < kTextureSize; ++y) {
    for (int x = 0; x < kTextureSize; ++x) {
      const double wobble = (haze.at(x, y) - 0.5) * 2.0 * kFogVariation;
      gfx::Pixel p = Scaled(kFogColour, 1.0 + wobble * 0.5);
      p.a = AlphaByte(kFogOpacity + wobble);
      bitmap.set(x, y, p);
    }
  }
  return bitmap;
}

}  // namespace alm::cloudgen
