#include "tools/cloudgen/layer_painter.h"

#include <algorithm>
#include <cmath>

namespace alm::cloudgen {
namespace {

// The side light comes from the upper left; it models the broad heaps, not the fine detail.
constexpr int kLightStep = 3;
constexpr int kLightBlur = 3;
constexpr double kReliefScale = 4.0;
constexpr double kDarkestRelief = 0.78;
constexpr double kBrightestRelief = 1.2;
// Seen from above the sun falls on the tops: thick cloud is brightest and the bases hide.
constexpr double kAboveShadeShare = 0.35;
constexpr double kAboveReliefBoost = 1.0;
constexpr double kAboveTopGlow = 0.04;     // extra brightness of the thickest tops
constexpr double kBaseShadeCurve = 0.7;    // below 1: even middling thickness shades the base

std::uint8_t ToByte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); }

double Posterized(double v, int levels) {
  if (levels <= 0) return v;
  return std::round(v * levels) / levels;
}

struct Sample {
  double alpha;      // 0..1
  double thickness;  // 0 at the edge, 1 at the densest point
  double slope;      // positive where the heap faces the light
};

class LayerShader {
 public:
  LayerShader(const LayerLook& look, const LayerOrder& order, const Field& field)
      : look_(look), order_(order), field_(field), broad_(Blurred(field, kLightBlur)) {
    threshold_ = FieldQuantile(field, order.coverage);
    ramp_ = std::max(look.softness * (1.0 - threshold_), 1e-3);
  }

  Sample sample(int x, int y) const {
    const double d = field_.at(x, y);
    const double alpha = SmoothStep(threshold_ - ramp_ * 0.5, threshold_ + ramp_, d);
    const double thickness = Clamp01((d - threshold_) / std::max(1.0 - threshold_, 1e-3));
    const double slope = broad_.at(x, y) - broad_.at(x - kLightStep, y - kLightStep);
    return {alpha, thickness, slope};
  }

  gfx::Pixel shade(const Sample& s) const {
    const int levels = look_.posterize;
    const double thickness = Posterized(s.thickness, levels);
    double brightness = 1.0 + look_.relief * kReliefScale * s.slope * (order_.above ? kAboveReliefBoost : 1.0);
    gfx::Pixel colour;
    if (order_.above) {
      const gfx::Pixel edge = Mix(look_.lit, look_.shade, kAboveShadeShare);
      colour = Mix(edge, look_.lit, std::sqrt(thickness));
      brightness += kAboveTopGlow * thickness;
    } else {
      colour = Mix(look_.lit, look_.shade, std::pow(thickness, kBaseShadeCurve) * look_.shadeDepth);
    }
    colour = Scaled(colour, std::clamp(brightness, kDarkestRelief, kBrightestRelief));
    colour.a = ToByte(255.0 * Posterized(s.alpha, levels) * look_.maxAlpha);
    return colour;
  }

 private:
  const LayerLook& look_;
  const LayerOrder& order_;
  const Field& field_;
  const Field broad_;
  double threshold_ = 0.5;
  double ramp_ = 0.1;
};

}  // namespace

gfx::Pixel Mix(gfx::Pixel a, gfx::Pixel b, double t) {
  t = Clamp01(t);
  auto channel = [t](std::uint8_t x, std::uint8_t y) { return ToByte(x + (y - x) * t); };
  return gfx::Pixel{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), a.a};
}

gfx::Pixel Scaled(gfx::Pixel p, double brightness) {
  return gfx::Pixel{ToByte(p.r * brightness), ToByte(p.g * brightness), ToByte(p.b * brightness), p.a};
}

gfx::Bitmap PaintLayer(const LayerLook& look, const LayerOrder& order) {
  const Field field = FractalField(order.seed, look.shape, kTextureSize);
  const LayerShader shader(look, order, field);
  gfx::Bitmap bitmap(kTextureSize, kTextureSize);
  for (int y = 0; y < kTextureSize; ++y) {
    for (int x = 0; x < kTextureSize; ++x) bitmap.set(x, y, shader.shade(shader.sample(x, y)));
  }
  return bitmap;
}

}  // namespace alm::cloudgen
