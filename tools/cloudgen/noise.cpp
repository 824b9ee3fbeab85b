#include "tools/cloudgen/noise.h"

#include <algorithm>
#include <cmath>

namespace alm::cloudgen {
namespace {

constexpr int kLatticeMask = 255;
constexpr double kDiagonal = 0.70710678118654752;
// Eight gradient directions: enough for soft clouds and cheaper than random angles.
constexpr double kGradients[8][2] = {{1, 0},         {-1, 0},        {0, 1},          {0, -1},
                                     {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal}, {kDiagonal, -kDiagonal},
                                     {-kDiagonal, -kDiagonal}};

double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
double Lerp(double a, double b, double t) { return a + (b - a) * t; }
int WrapCell(int i, int period) { return ((i % period) + period) % period; }

// One octave after another, each with twice the cells, so the sum still wraps at the texture edge.
double Fractal(const TileNoise& noise, const FractalSpec& spec, double u, double v) {
  double sum = 0.0;
  double amplitude = 1.0;
  int cx = spec.cellsX;
  int cy = spec.cellsY;
  for (int o = 0; o < spec.octaves; ++o) {
    const double n = noise.at(u * cx, v * cy, cx, cy);
    sum += amplitude * (spec.billow ? std::fabs(n) : n);
    amplitude *= spec.gain;
    cx *= 2;
    cy *= 2;
  }
  return sum;
}

constexpr FractalSpec kWarpSpec{.cellsX = 3, .cellsY = 3, .octaves = 3, .gain = 0.5, .billow = false, .warp = 0};
constexpr std::uint64_t kWarpSeedX = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t kWarpSeedY = 0xC2B2AE3D27D4EB4FULL;

}  // namespace

double Random::next() {
  // SplitMix64.
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) / static_cast<double>(1ULL << 53);
}

std::uint64_t SeedFor(std::uint64_t lookSeed, const char* name) {
  std::uint64_t h = 1469598103934665603ULL ^ lookSeed;  // FNV-1a
  for (const char* c = name; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ULL;
  return h;
}

TileNoise::TileNoise(std::uint64_t seed) {
  for (int i = 0; i <= kLatticeMask; ++i) perm_[i] = static_cast<std::uint8_t>(i);
  Random random(seed);
  for (int i = kLatticeMask; i > 0; --i) {
    const int j = static_cast<int>(random.next() * (i + 1));
    std::swap(perm_[i], perm_[j]);
  }
}

double TileNoise::corner(int i, int j, double dx, double dy) const {
  const int hash = perm_[(perm_[i & kLatticeMask] + j) & kLatticeMask];
  const double* g = kGradients[hash & 7];
  return g[0] * dx + g[1] * dy;
}

double TileNoise::at(double x, double y, int periodX, int periodY) const {
  const int xi = static_cast<int>(std::floor(x));
  const int yi = static_cast<int>(std::floor(y));
  const double fx = x - xi;
  const double fy = y - yi;
  const int x0 = WrapCell(xi, periodX);
  const int x1 = WrapCell(xi + 1, periodX);
  const int y0 = WrapCell(yi, periodY);
  const int y1 = WrapCell(yi + 1, periodY);
  const double u = Fade(fx);
  const double top = Lerp(corner(x0, y0, fx, fy), corner(x1, y0, fx - 1, fy), u);
  const double bottom = Lerp(corner(x0, y1, fx, fy - 1), corner(x1, y1, fx - 1, fy - 1), u);
  return Lerp(top, bottom, Fade(fy)) * 1.41421356;
}

Field FractalField(std::uint64_t seed, const FractalSpec& spec, int size) {
  const TileNoise noise(seed);
  const TileNoise warpX(seed ^ kWarpSeedX);
  const TileNoise warpY(seed ^ kWarpSeedY);
  std::vector<float> values(static_cast<std::size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double u = static_cast<double>(x) / size;
      double v = static_cast<double>(y) / size;
      if (spec.warp > 0) {
        const double wu = Fractal(warpX, kWarpSpec, u, v);
        const double wv = Fractal(warpY, kWarpSpec, u, v);
        u += spec.warp * wu;
        v += spec.warp * wv;
      }
      values[static_cast<std::size_t>(y) * size + x] = static_cast<float>(Fractal(noise, spec, u, v));
    }
  }
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const float min = *low;
  const float range = std::max(*high - min, 1e-6f);
  for (float& value : values) value = (value - min) / range;
  return Field(size, std::move(values));
}

namespace {

// One pass of a wrapping box filter along rows (dx 1) or columns (dy 1).
std::vector<float> BoxPass(const Field& field, int radius, int dx, int dy) {
  const int size = field.size();
  std::vector<float> out(static_cast<std::size_t>(size) * size);
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float sum = 0;
      for (int k = -radius; k <= radius; ++k) sum += field.at(x + k * dx, y + k * dy);
      out[static_cast<std::size_t>(y) * size + x] = sum * scale;
    }
  }
  return out;
}

}  // namespace

Field Blurred(const Field& field, int radius) {
  const Field rows(field.size(), BoxPass(field, radius, 1, 0));
  return Field(field.size(), BoxPass(rows, radius, 0, 1));
}

float FieldQuantile(const Field& field, double above) {
  std::vector<float> sorted = field.values();
  const double rank = Clamp01(1.0 - above) * static_cast<double>(sorted.size() - 1);
  const auto nth = sorted.begin() + static_cast<std::ptrdiff_t>(rank);
  std::nth_element(sorted.begin(), nth, sorted.end());
  return *nth;
}

double SmoothStep(double edge0, double edge1, double x) {
  const double t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

}  // namespace alm::cloudgen
