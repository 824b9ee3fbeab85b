#include "gfx/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

namespace alm::gfx {
namespace {

constexpr int kOpaque = 255;
constexpr double kHalf = 0.5;

bool Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// ---- Spans ----------------------------------------------------------------------------------

struct Span {
  int first;
  int last;
  bool empty() const { return first > last; }
};

// The pixel range [centre - reach, centre + reach] clipped to [0, size).
Span ClippedSpan(double centre, double reach, int size) {
  const double first = std::max(0.0, std::floor(centre - reach));
  const double last = std::min(size - 1.0, std::ceil(centre + reach));
  if (first > last) return {1, 0};
  return {static_cast<int>(first), static_cast<int>(last)};
}

// ---- Lines ------------------------------------------------------------------------------------

struct Segment {
  double x1, y1, x2, y2;
};

// Liang-Barsky: narrows the segment to the box; false when nothing of it lies inside. Keeps the
// integer stepping below within the target however far away the caller's end points are.
bool ClipSegment(Segment& s, double minX, double minY, double maxX, double maxY) {
  const double dx = s.x2 - s.x1;
  const double dy = s.y2 - s.y1;
  double t0 = 0;
  double t1 = 1;
  const std::array<std::pair<double, double>, 4> edges = {
      {{-dx, s.x1 - minX}, {dx, maxX - s.x1}, {-dy, s.y1 - minY}, {dy, maxY - s.y1}}};
  for (const auto& [p, q] : edges) {
    if (p == 0) {
      if (q < 0) return false;
      continue;
    }
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  s = {s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
  return true;
}

template <typename Plot>
void Bresenham(int x1, int y1, int x2, int y2, Plot plot) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    plot(x1, y1);
    if (x1 == x2 && y1 == y2) return;
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// A thick line is the set of pixels within half the pen width of the segment: round ends and joins.
// An even pen has no middle pixel, so it runs half a pixel right of and below the line.
class ThickLine {
 public:
  ThickLine(const Segment& s, int width) : radius_(width * kHalf) {
    const double shift = (width % 2 == 0) ? kHalf : 0.0;
    s_ = {s.x1 + shift, s.y1 + shift, s.x2 + shift, s.y2 + shift};
  }

  // The x range of row y that can lie within the pen's reach.
  Span row(int y, int targetWidth) const {
    const double dy = s_.y2 - s_.y1;
    double t0 = 0;
    double t1 = 1;
    if (dy != 0) {
      t0 = std::clamp((y - radius_ - s_.y1) / dy, 0.0, 1.0);
      t1 = std::clamp((y + radius_ - s_.y1) / dy, 0.0, 1.0);
    } else if (std::abs(y - s_.y1) > radius_) {
      return {1, 0};
    }
    const double xa = s_.x1 + t0 * (s_.x2 - s_.x1);
    const double xb = s_.x1 + t1 * (s_.x2 - s_.x1);
    return ClippedSpan((xa + xb) * kHalf, std::abs(xb - xa) * kHalf + radius_, targetWidth);
  }

  Span rows(int targetHeight) const {
    return ClippedSpan((s_.y1 + s_.y2) * kHalf, std::abs(s_.y2 - s_.y1) * kHalf + radius_, targetHeight);
  }

  // The nearest point of the segment, then the distance to it. A pixel beyond either end needs no
  // division: its nearest point is that end.
  bool covers(int x, int y) const {
    const double dx = s_.x2 - s_.x1;
    const double dy = s_.y2 - s_.y1;
    const double lengthSquared = dx * dx + dy * dy;
    const double along = (x - s_.x1) * dx + (y - s_.y1) * dy;
    double t = 0.0;
    if (lengthSquared > 0 && along > 0) t = along >= lengthSquared ? 1.0 : std::min(along / lengthSquared, 1.0);
    const double ex = x - (s_.x1 + t * dx);
    const double ey = y - (s_.y1 + t * dy);
    return ex * ex + ey * ey <= radius_ * radius_;
  }

 private:
  Segment s_{};
  double radius_;
};

void DrawThickLine(Bitmap& target, const Segment& s, int width, Pixel color) {
  const ThickLine line(s, width);
  const Span ys = line.rows(target.height());
  for (int y = ys.first; y <= ys.last; ++y) {
    const Span xs = line.row(y, target.width());
    for (int x = xs.first; x <= xs.last; ++x) {
      if (line.covers(x, y)) target.set(x, y, color);
    }
  }
}

// ---- Copies -----------------------------------------------------------------------------------

struct CopyArea {
  int srcLeft, srcTop, dstLeft, dstTop, width, height;
};

// Shrinks the area until it lies inside both bitmaps; false when nothing is left.
// Narrows one axis of a copy to what lies inside both bitmaps; false when nothing is left.
bool ClipAxis(int& src, int& dst, int& length, int srcSize, int dstSize) {
  long long s = src;
  long long d = dst;
  long long n = length;
  const long long shift = std::max({0LL, -s, -d});
  s += shift;
  d += shift;
  n = std::min({n - shift, srcSize - s, dstSize - d});
  if (n <= 0) return false;
  src = static_cast<int>(s);
  dst = static_cast<int>(d);
  length = static_cast<int>(n);
  return true;
}

bool ClipCopy(CopyArea& a, int srcWidth, int srcHeight, int dstWidth, int dstHeight) {
  return ClipAxis(a.srcLeft, a.dstLeft, a.width, srcWidth, dstWidth) &&
         ClipAxis(a.srcTop, a.dstTop, a.height, srcHeight, dstHeight);
}

std::uint8_t Mix(std::uint8_t under, std::uint8_t over, int alpha) {
  return static_cast<std::uint8_t>((under * (kOpaque - alpha) + over * alpha + kOpaque / 2) / kOpaque);
}

// Source over target for the rare partly transparent pixel (BMPs with an alpha channel).
Pixel Over(Pixel under, Pixel over) {
  return {Mix(under.r, over.r, over.a), Mix(under.g, over.g, over.a), Mix(under.b, over.b, over.a),
          Mix(under.a, kOpaque, over.a)};
}

// ---- Resampling -------------------------------------------------------------------------------

struct Tap {
  int index;
  float weight;
};
using Kernel = std::vector<std::vector<Tap>>;  // the source taps of each output index

// Each output pixel averages the source pixels it covers, weighted by how much of each it covers.
Kernel AreaKernel(int srcSize, int dstSize) {
  const double scale = static_cast<double>(srcSize) / dstSize;
  Kernel kernel(static_cast<std::size_t>(dstSize));
  for (int i = 0; i < dstSize; ++i) {
    const double lo = i * scale;
    const double hi = std::min<double>((i + 1) * scale, srcSize);
    for (int s = static_cast<int>(lo); s < srcSize && s < hi; ++s) {
      const double overlap = std::min<double>(hi, s + 1) - std::max<double>(lo, s);
      if (overlap > 0)
        kernel[static_cast<std::size_t>(i)].push_back({s, static_cast<float>(overlap / scale)});
    }
  }
  return kernel;
}

// Pixel centres line up with the source's, so the edges stay where they were.
Kernel BilinearKernel(int srcSize, int dstSize) {
  const double scale = static_cast<double>(srcSize) / dstSize;
  Kernel kernel(static_cast<std::size_t>(dstSize));
  for (int i = 0; i < dstSize; ++i) {
    const double pos = std::clamp((i + kHalf) * scale - kHalf, 0.0, srcSize - 1.0);
    const int i0 = static_cast<int>(pos);
    const int i1 = std::min(i0 + 1, srcSize - 1);
    const auto f = static_cast<float>(pos - i0);
    kernel[static_cast<std::size_t>(i)] = {{i0, 1.0F - f}, {i1, f}};
  }
  return kernel;
}

Kernel KernelFor(int srcSize, int dstSize) {
  return dstSize <= srcSize ? AreaKernel(srcSize, dstSize) : BilinearKernel(srcSize, dstSize);
}

// Colour premultiplied by alpha, so transparent pixels do not bleed their colour into neighbours.
struct Sample {
  float r = 0, g = 0, b = 0, a = 0;
  void add(const Sample& s, float w) {
    r += s.r * w;
    g += s.g * w;
    b += s.b * w;
    a += s.a * w;
  }
};

class Plane {
 public:
  Plane(int width, int height)
      : width_(width), samples_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}
  Sample& at(int x, int y) {
    return samples_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
  }
  const Sample& at(int x, int y) const {
    return samples_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
  }

 private:
  std::size_t width_;
  std::vector<Sample> samples_;
};

Sample ToSample(const Pixel& p) {
  const float a = p.a / static_cast<float>(kOpaque);
  return {p.r * a, p.g * a, p.b * a, static_cast<float>(p.a)};
}

// The first pass reads the picture's own pixels as it goes, so no copy of the whole picture at 16
// bytes a pixel is ever made; only the pass's result, one side already at its final size, is.
Plane ResampleBitmapRows(const Bitmap& in, const Kernel& kernel) {
  const int width = static_cast<int>(kernel.size());
  Plane out(width, in.height());
  for (int y = 0; y < in.height(); ++y) {
    for (int x = 0; x < width; ++x) {
      for (const Tap& t : kernel[static_cast<std::size_t>(x)]) out.at(x, y).add(ToSample(in.at(t.index, y)), t.weight);
    }
  }
  return out;
}

Plane ResampleBitmapColumns(const Bitmap& in, const Kernel& kernel) {
  const int height = static_cast<int>(kernel.size());
  Plane out(in.width(), height);
  for (int y = 0; y < height; ++y) {
    for (const Tap& t : kernel[static_cast<std::size_t>(y)]) {
      for (int x = 0; x < in.width(); ++x) out.at(x, y).add(ToSample(in.at(x, t.index)), t.weight);
    }
  }
  return out;
}

// To the nearest whole number, halves away from zero, clamped to a byte. The value plus a half is
// exact in double for every float a pixel can give, so cutting it off rounds as lround would, at the
// cost of an integer conversion rather than a library call per channel.
std::uint8_t ToByte(float v) {
  if (!(v > 0)) return 0;
  if (v >= kOpaque) return kOpaque;
  return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(v) + kHalf));
}

Pixel FromSample(const Sample& s) {
  if (s.a <= 0) return Pixel{0, 0, 0, 0};
  const float unpremultiply = kOpaque / s.a;
  return {ToByte(s.r * unpremultiply), ToByte(s.g * unpremultiply), ToByte(s.b * unpremultiply), ToByte(s.a)};
}

Plane ResampleRows(const Plane& in, int height, const Kernel& kernel) {
  const int width = static_cast<int>(kernel.size());
  Plane out(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (const Tap& t : kernel[static_cast<std::size_t>(x)]) out.at(x, y).add(in.at(t.index, y), t.weight);
    }
  }
  return out;
}

Plane ResampleColumns(const Plane& in, int width, const Kernel& kernel) {
  const int height = static_cast<int>(kernel.size());
  Plane out(width, height);
  for (int y = 0; y < height; ++y) {
    for (const Tap& t : kernel[static_cast<std::size_t>(y)]) {
      for (int x = 0; x < width; ++x) out.at(x, y).add(in.at(x, t.index), t.weight);
    }
  }
  return out;
}

}  // namespace

void DrawLine(Bitmap& target, double x1, double y1, double x2, double y2, Pixel color, int penWidth) {
  if (target.empty() || !Finite({x1, y1, x2, y2})) return;
  const int width = std::max(penWidth, 1);
  const double reach = width + 1.0;
  Segment s{x1, y1, x2, y2};
  if (!ClipSegment(s, -reach, -reach, target.width() - 1 + reach, target.height() - 1 + reach)) return;
  s = {std::round(s.x1), std::round(s.y1), std::round(s.x2), std::round(s.y2)};
  if (width == 1) {
    Bresenham(Round(s.x1), Round(s.y1), Round(s.x2), Round(s.y2),
              [&](int x, int y) { target.plot(x, y, color); });
    return;
  }
  DrawThickLine(target, s, width, color);
}

// Each row is walked only where the pen or the fill can reach, so a large ring costs its outline,
// not its square; a pixel is painted when its centre lies within [inner, outer) of the circle's
// centre, compared on squares.
void DrawCircle(Bitmap& target, double cx, double cy, double radius, Pixel color, int penWidth,
                const Pixel* fill) {
  if (target.empty() || !Finite({cx, cy, radius})) return;
  const double halfPen = std::max(penWidth, 1) * kHalf;
  const double inner = std::abs(radius) - halfPen;
  const double outer = std::abs(radius) + halfPen;
  const double outerSquared = outer * outer;
  // A pen wider than the circle leaves no inside.
  const double innerSquared = inner > 0 ? inner * inner : -1.0;
  const Span ys = ClippedSpan(cy, outer, target.height());
  if (ys.empty() || ClippedSpan(cx, outer, target.width()).empty()) return;
  for (int y = ys.first; y <= ys.last; ++y) {
    const double dy = y - cy;
    const double dySquared = dy * dy;
    if (dySquared >= outerSquared) continue;
    Span xs = ClippedSpan(cx, std::sqrt(outerSquared - dySquared), target.width());
    // Without a fill, the pixels well inside the hole are skipped: the walk jumps from the left
    // edge of the hole to its right edge.
    Span hole{1, 0};
    if (fill == nullptr && innerSquared > dySquared) {
      const double reach = std::sqrt(innerSquared - dySquared);
      hole = {static_cast<int>(std::ceil(cx - reach)) + 1, static_cast<int>(std::floor(cx + reach)) - 1};
    }
    for (int x = xs.first; x <= xs.last; ++x) {
      if (x >= hole.first && x <= hole.last) x = hole.last + 1;
      if (x > xs.last) break;
      const double dx = x - cx;
      const double d = dx * dx + dySquared;
      if (d >= innerSquared && d < outerSquared) {
        target.set(x, y, color);
      } else if (fill != nullptr && d < innerSquared) {
        target.set(x, y, *fill);
      }
    }
  }
}

void FillRect(Bitmap& target, int left, int top, int width, int height, Pixel color) {
  CopyArea a{0, 0, left, top, width, height};
  if (!ClipCopy(a, width, height, target.width(), target.height())) return;
  for (int y = a.dstTop; y < a.dstTop + a.height; ++y) {
    for (int x = a.dstLeft; x < a.dstLeft + a.width; ++x) target.set(x, y, color);
  }
}

void Blit(const Bitmap& source, Bitmap& target, int left, int top) {
  CopyArea a{0, 0, left, top, source.width(), source.height()};
  if (!ClipCopy(a, source.width(), source.height(), target.width(), target.height())) return;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const Pixel p = source.at(a.srcLeft + x, a.srcTop + y);
      if (p.a == 0) continue;
      const int tx = a.dstLeft + x;
      const int ty = a.dstTop + y;
      target.set(tx, ty, p.a == kOpaque ? p : Over(target.at(tx, ty), p));
    }
  }
}

void CopyRect(const Bitmap& source, int srcLeft, int srcTop, int width, int height, Bitmap& target,
              int dstLeft, int dstTop) {
  CopyArea a{srcLeft, srcTop, dstLeft, dstTop, width, height};
  if (!ClipCopy(a, source.width(), source.height(), target.width(), target.height())) return;
  // A box may copy within its own picture; overlapping rows must be read before they are written.
  const bool sameBitmap = &source == &target;
  const Bitmap copy = sameBitmap ? source : Bitmap{};
  const Bitmap& from = sameBitmap ? copy : source;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x)
      target.set(a.dstLeft + x, a.dstTop + y, from.at(a.srcLeft + x, a.srcTop + y));
  }
}

Bitmap Stretch(const Bitmap& source, int width, int height) {
  if (width <= 0 || height <= 0) return Bitmap{};
  if (source.empty()) return Bitmap(width, height, Pixel{0, 0, 0, 0});
  // At its own size every weight is one and each pixel comes through as it was, except a wholly
  // transparent one, whose colour the premultiplied sum loses.
  if (source.width() == width && source.height() == height) {
    Bitmap result = source;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (result.at(x, y).a == 0) result.set(x, y, Pixel{0, 0, 0, 0});
      }
    }
    return result;
  }
  const Kernel across = KernelFor(source.width(), width);
  const Kernel down = KernelFor(source.height(), height);
  // The pass that leaves the smaller plane between the two goes first: a tall, thin picture is
  // shrunk down its columns before its rows are widened.
  const bool rowsFirst = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(source.height()) <=
                         static_cast<std::uint64_t>(source.width()) * static_cast<std::uint64_t>(height);
  const Plane out = rowsFirst ? ResampleColumns(ResampleBitmapRows(source, across), width, down)
                              : ResampleRows(ResampleBitmapColumns(source, down), height, across);
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) result.set(x, y, FromSample(out.at(x, y)));
  }
  return result;
}

void StretchBlit(const Bitmap& source, Bitmap& target, int left, int top, int width, int height) {
  if (width <= 0 || height <= 0) return;
  Blit(Stretch(source, width, height), target, left, top);
}

}  // namespace alm::gfx
