// Tileable fractal noise: every field wraps at the texture's edges, so the simulator can repeat a
// cloud layer across the sky without seams.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace alm::cloudgen {

// A deterministic source of numbers in [0, 1), the same on every compiler (the standard library's
// distributions are not).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  double next();
  double between(double low, double high) { return low + (high - low) * next(); }

 private:
  std::uint64_t state_;
};

// A seed for one texture: the look's seed mixed with the texture's name.
std::uint64_t SeedFor(std::uint64_t lookSeed, const char* name);

// Gradient noise on a lattice that wraps after periodX by periodY cells.
class TileNoise {
 public:
  explicit TileNoise(std::uint64_t seed);
  // Lattice coordinates in, a value of about -1 to 1 out.
  double at(double x, double y, int periodX, int periodY) const;

 private:
  double corner(int i, int j, double dx, double dy) const;
  std::array<std::uint8_t, 256> perm_{};
};

struct FractalSpec {
  int cellsX = 4;       // lattice cells across the texture at the first octave
  int cellsY = 4;
  int octaves = 5;
  double gain = 0.5;     // amplitude kept from one octave to the next
  bool billow = false;   // folds the noise (|n|) for heaped, cauliflower shapes
  double warp = 0.0;     // how far a second field pushes the samples, in texture widths
};

// A square field of size by size values, row by row from the top; reads wrap at the edges.
class Field {
 public:
  Field(int size, std::vector<float> values) : size_(size), values_(std::move(values)) {}
  int size() const { return size_; }
  float at(int x, int y) const { return values_[Index(Wrap(x), Wrap(y))]; }
  const std::vector<float>& values() const { return values_; }

 private:
  int Wrap(int v) const { return ((v % size_) + size_) % size_; }
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * size_ + x; }
  int size_;
  std::vector<float> values_;
};

// Fractal noise normalised to 0..1.
Field FractalField(std::uint64_t seed, const FractalSpec& spec, int size);

// The field averaged over a (2 radius + 1) square, wrapping at the edges: the broad shape without
// the fine detail, for lighting.
Field Blurred(const Field& field, int radius);

// The value that a fraction `above` of the field's values exceed.
float FieldQuantile(const Field& field, double above);

double SmoothStep(double edge0, double edge1, double x);
double Clamp01(double x);

}  // namespace alm::cloudgen
