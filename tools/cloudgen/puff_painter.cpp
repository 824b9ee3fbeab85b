#include "tools/cloudgen/puff_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/cloudgen/layer_painter.h"

namespace alm::cloudgen {
namespace {

constexpr double kCentre = kTextureSize / 2.0;
constexpr double kMargin = 12.0;       // the sprite's outline stays clear of the texture edge
constexpr double kBaseLine = 178.0;    // where a flat-based cloud sits
constexpr double kMainRadius = 58.0;
constexpr double kMinRadius = 24.0;
constexpr double kMaxRadius = 46.0;
constexpr double kBulgeReach = 0.78;   // a bulge's centre lies this share of its parent's radius out
constexpr double kNoiseScale = 40.0;   // pixels of height that roughness 1 adds or takes away
constexpr double kBaseRamp = 8.0;      // pixels over which a flat base fades
constexpr int kNormalBlur = 2;         // the light follows the heaps, not every crinkle of the noise
constexpr double kMaxSlope = 2.5;      // steeper slopes at the outline are clipped for the light
// Sun from the upper left and a little in front.
constexpr double kLight[3] = {-0.42, -0.72, 0.55};

struct Blob {
  double x, y, radius;
};

// The parent is taken by value: it is an element of blobs, which the new bulges may move.
void AddBulges(const PuffLook& look, const Blob parent, Random& random, std::vector<Blob>& blobs) {
  for (int k = 0; k < look.bulges; ++k) {
    // Angles across the upper half: bulges grow upward and sideways, never below the base.
    const double angle = std::numbers::pi * random.between(1.1, 1.9);
    const double r = parent.radius * random.between(0.32, 0.5);
    const double x = parent.x + std::cos(angle) * parent.radius * kBulgeReach * look.stretchX;
    const double y = parent.y + std::sin(angle) * parent.radius * kBulgeReach;
    if (x - r * look.stretchX < kMargin || x + r * look.stretchX > kTextureSize - kMargin || y - r < kMargin) continue;
    blobs.push_back({x, y, r});
  }
}

std::vector<Blob> LayOutBlobs(const PuffLook& look, Random& random) {
  const int count = look.minBlobs + static_cast<int>(random.next() * (look.maxBlobs - look.minBlobs + 1));
  const double shrink = 1.0 / std::sqrt(look.stretchX);
  const double mainRadius = kMainRadius * shrink * random.between(0.75, 1.0);
  const double mainReach = kCentre - kMargin - mainRadius * look.stretchX;
  const double mainX = kCentre + random.between(-0.25, 0.25) * mainReach;
  std::vector<Blob> blobs{{mainX, kBaseLine - mainRadius * random.between(0.55, 0.85), mainRadius}};
  for (int i = 1; i < count; ++i) {
    const double r = random.between(kMinRadius, kMaxRadius) * shrink;
    const double reach = std::max(kCentre - kMargin - r * look.stretchX, 0.0);
    const double x = kCentre + random.between(-1.0, 1.0) * reach;
    // Blobs near the middle climb higher: the cloud towers in its centre.
    const double centrality = 1.0 - std::fabs(x - kCentre) / std::max(reach, 1.0);
    const double lift = random.between(0.1, 0.5) + 0.7 * centrality;
    const double y = std::max(kBaseLine - r * (0.3 + lift), r + kMargin);
    blobs.push_back({x, y, r});
  }
  const std::size_t heaps = blobs.size();
  for (std::size_t i = 0; i < heaps; ++i) AddBulges(look, blobs[i], random, blobs);
  return blobs;
}

// Height of the cloud's surface toward the viewer; negative outside every blob.
double BlobHeight(const std::vector<Blob>& blobs, double stretchX, double x, double y) {
  double best = -1e9;
  for (const Blob& b : blobs) {
    const double dx = (x - b.x) / stretchX;
    const double dy = y - b.y;
    const double inside = b.radius * b.radius - dx * dx - dy * dy;
    best = std::max(best, inside >= 0 ? std::sqrt(inside) : -std::sqrt(-inside));
  }
  return best;
}

struct PuffFields {
  Field height;  // pixels toward the viewer
  Field wisps;   // 0..1 streaks along the sprite's length
};

PuffFields MakeFields(const PuffLook& look, std::uint64_t seed) {
  Random random(seed);
  const std::vector<Blob> blobs = LayOutBlobs(look, random);
  // Stretched sprites get their noise stretched the same way: fewer cells across than down.
  const int cellsY = static_cast<int>(std::lround(look.noiseCells * look.stretchX));
  const FractalSpec bumps{.cellsX = look.noiseCells, .cellsY = cellsY, .octaves = 4, .gain = 0.45,
                          .billow = false, .warp = 0.05};
  const FractalSpec streaks{.cellsX = 2, .cellsY = 10, .octaves = 4, .gain = 0.55, .billow = false, .warp = 0.03};
  const Field noise = FractalField(seed ^ 0xB1057ULL, bumps, kTextureSize);
  std::vector<float> heights(static_cast<std::size_t>(kTextureSize) * kTextureSize);
  for (int y = 0; y < kTextureSize; ++y) {
    for (int x = 0; x < kTextureSize; ++x) {
      const double bump = look.roughness * kNoiseScale * (noise.at(x, y) - 0.5);
      heights[static_cast<std::size_t>(y) * kTextureSize + x] =
          static_cast<float>(BlobHeight(blobs, look.stretchX, x, y) + bump);
    }
  }
  return {Field(kTextureSize, std::move(heights)), FractalField(seed ^ 0x3715ULL, streaks, kTextureSize)};
}

class PuffShader {
 public:
  PuffShader(const PuffLook& look, PuffFields fields)
      : look_(look), fields_(std::move(fields)), smooth_(Blurred(fields_.height, kNormalBlur)) {}

  gfx::Pixel shade(int x, int y) const {
    const double h = fields_.height.at(x, y);
    const double edge = look_.softness * kNoiseScale;
    const double torn = 1.0 - look_.wispiness * (1.0 - SmoothStep(0.3, 0.75, fields_.wisps.at(x, y)));
    double alpha = SmoothStep(0.0, edge, h) * baseFade(y) * torn * look_.maxAlpha;
    if (look_.posterize > 0) alpha = std::round(alpha * look_.posterize) / look_.posterize;
    gfx::Pixel colour = look_.shaded ? lit(x, y) : look_.lit;
    colour.a = static_cast<std::uint8_t>(std::lround(255.0 * Clamp01(alpha)));
    return colour;
  }

 private:
  double baseFade(int y) const { return 1.0 - look_.flatBase * SmoothStep(kBaseLine - kBaseRamp, kBaseLine, y); }

  gfx::Pixel lit(int x, int y) const {
    const double gx = std::clamp((smooth_.at(x + 1, y) - smooth_.at(x - 1, y)) / 2.0, -kMaxSlope, kMaxSlope);
    const double gy = std::clamp((smooth_.at(x, y + 1) - smooth_.at(x, y - 1)) / 2.0, -kMaxSlope, kMaxSlope);
    const double norm = std::sqrt(gx * gx + gy * gy + 1.0);
    const double lambert = std::max(0.0, (-gx * kLight[0] - gy * kLight[1] + kLight[2]) / norm);
    const double light = look_.ambient + (1.0 - look_.ambient) * lambert;
    const double towardBase = SmoothStep(kBaseLine - 2 * kMainRadius, kBaseLine, y);
    return Mix(Mix(look_.shade, look_.lit, light), look_.shade, look_.baseDarkening * towardBase);
  }

  const PuffLook& look_;
  PuffFields fields_;
  Field smooth_;
};

}  // namespace

gfx::Bitmap PaintPuff(const PuffLook& look, std::uint64_t seed) {
  const PuffShader shader(look, MakeFields(look, seed));
  gfx::Bitmap bitmap(kTextureSize, kTextureSize);
  for (int y = 0; y < kTextureSize; ++y) {
    for (int x = 0; x < kTextureSize; ++x) bitmap.set(x, y, shader.shade(x, y));
  }
  return bitmap;
}

}  // namespace alm::cloudgen
