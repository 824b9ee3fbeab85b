#include "tools/cloudgen/preview_painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gfx/canvas.h"
#include "tools/cloudgen/layer_painter.h"

namespace alm::cloudgen {
namespace {

constexpr gfx::Pixel kZenith{52, 98, 184, 255};
constexpr gfx::Pixel kHorizonSky{176, 204, 234, 255};
constexpr gfx::Pixel kHorizonGround{104, 126, 110, 255};
constexpr gfx::Pixel kNearGround{58, 88, 52, 255};

constexpr int kHorizon = 100;           // the row of the horizon in the layer preview
constexpr int kPuffHorizon = 112;
constexpr double kFocal = 70.0;         // pixels: a field of view of about 90 degrees
constexpr double kTextureRepeat = 0.5;  // texture widths per unit of distance
constexpr double kCeilingHigh = 1.6;    // heights of the two layers above the eye, in distance units
constexpr double kCeilingLow = 1.0;
constexpr double kHazeDistance = 9.0;   // distance at which a layer has faded halfway into the haze
constexpr int kSamples = 4;             // per axis, to keep the far rows from shimmering

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;
};

gfx::Pixel Lerp(gfx::Pixel a, gfx::Pixel b, double t) { return Mix(a, b, t); }

void PaintSky(gfx::Bitmap& target, int horizon) {
  for (int y = 0; y < target.height(); ++y) {
    const gfx::Pixel row = y < horizon ? Lerp(kZenith, kHorizonSky, std::pow(static_cast<double>(y) / horizon, 1.6))
                                      : Lerp(kHorizonGround, kNearGround,
                                             static_cast<double>(y - horizon) / (target.height() - horizon));
    for (int x = 0; x < target.width(); ++x) target.set(x, y, row);
  }
}

Rgba Texel(const gfx::Bitmap& texture, int x, int y) {
  const int w = texture.width();
  const int h = texture.height();
  const gfx::Pixel p = texture.at(((x % w) + w) % w, ((y % h) + h) % h);
  return {static_cast<double>(p.r), static_cast<double>(p.g), static_cast<double>(p.b), p.a / 255.0};
}

// Bilinear sample of a repeating texture; u and v in texture widths.
Rgba SampleTiled(const gfx::Bitmap& texture, double u, double v) {
  const double x = u * texture.width();
  const double y = v * texture.height();
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0;
  const double fy = y - y0;
  const std::array<std::pair<Rgba, double>, 4> corners{{{Texel(texture, x0, y0), (1 - fx) * (1 - fy)},
                                                        {Texel(texture, x0 + 1, y0), fx * (1 - fy)},
                                                        {Texel(texture, x0, y0 + 1), (1 - fx) * fy},
                                                        {Texel(texture, x0 + 1, y0 + 1), fx * fy}}};
  Rgba sum;
  for (const auto& [t, w] : corners) {
    // Colours weighted by their opacity, so clear texels lend no colour.
    sum.r += t.r * t.a * w;
    sum.g += t.g * t.a * w;
    sum.b += t.b * t.a * w;
    sum.a += t.a * w;
  }
  return sum;
}

// The layer seen at screen point (sx, sy) above the horizon: premultiplied colour and coverage.
Rgba LayerAt(const gfx::Bitmap& texture, double ceiling, double sx, double sy) {
  const double distance = ceiling * kFocal / (kHorizon - sy);
  const double across = (sx - kButtonSize / 2.0) * distance / kFocal;
  Rgba s = SampleTiled(texture, across * kTextureRepeat, distance * kTextureRepeat);
  const double fade = std::exp(-distance / kHazeDistance * std::log(2.0));
  s.r *= fade;
  s.g *= fade;
  s.b *= fade;
  s.a *= fade;
  return s;
}

void Composite(gfx::Bitmap& target, int x, int y, const Rgba& premultiplied) {
  const gfx::Pixel d = target.at(x, y);
  auto channel = [&](std::uint8_t dst, double src) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(src + dst * (1.0 - premultiplied.a), 0.0, 255.0)));
  };
  target.set(x, y, {channel(d.r, premultiplied.r), channel(d.g, premultiplied.g), channel(d.b, premultiplied.b), 255});
}

void PaintPerspectiveLayer(gfx::Bitmap& target, const gfx::Bitmap& texture, double ceiling) {
  for (int y = 0; y < kHorizon; ++y) {
    for (int x = 0; x < target.width(); ++x) {
      Rgba sum;
      for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
          const Rgba s = LayerAt(texture, ceiling, x + (i + 0.5) / kSamples, y + (j + 0.5) / kSamples);
          sum.r += s.r;
          sum.g += s.g;
          sum.b += s.b;
          sum.a += s.a;
        }
      }
      const double n = kSamples * kSamples;
      Composite(target, x, y, {sum.r / n, sum.g / n, sum.b / n, sum.a / n});
    }
  }
}

struct Placement {
  std::size_t puff;
  int left, top, size;
};

// Far clouds first: smaller and nearer the horizon; the big near one last.
constexpr Placement kPlacements[] = {
    {3, 70, 52, 52}, {4, 4, 58, 46}, {1, 78, 8, 66}, {0, -14, 0, 84}, {2, 22, 34, 98},
};

}  // namespace

void BlendOver(const gfx::Bitmap& source, gfx::Bitmap& target, int left, int top) {
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      if (!target.contains(left + x, top + y)) continue;
      const gfx::Pixel s = source.at(x, y);
      const double a = s.a / 255.0;
      Composite(target, left + x, top + y, {s.r * a, s.g * a, s.b * a, a});
    }
  }
}

gfx::Bitmap PaintPuffPreview(const std::vector<const gfx::Bitmap*>& puffs) {
  gfx::Bitmap picture(kButtonSize, kButtonSize);
  PaintSky(picture, kPuffHorizon);
  if (puffs.empty()) return picture;
  for (const Placement& p : kPlacements) {
    BlendOver(gfx::Stretch(*puffs[p.puff % puffs.size()], p.size, p.size), picture, p.left, p.top);
  }
  return picture;
}

gfx::Bitmap PaintLayerPreview(const gfx::Bitmap& high, const gfx::Bitmap& low) {
  gfx::Bitmap picture(kButtonSize, kButtonSize);
  PaintSky(picture, kHorizon);
  PaintPerspectiveLayer(picture, high, kCeilingHigh);
  PaintPerspectiveLayer(picture, low, kCeilingLow);
  return picture;
}

}  // namespace alm::cloudgen
