#include "tools/artgen/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace alm::artgen {
namespace {

constexpr double kFull = 255.0;
constexpr double kPixelCentre = 0.5;
// Rec. 601 luma weights: the grey a pixel is pulled towards when dimmed.
constexpr double kLumaR = 0.299;
constexpr double kLumaG = 0.587;
constexpr double kLumaB = 0.114;

std::uint8_t ToChannel(double value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, kFull)));
}

double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

// Coverage of a pixel by the inside of a shape whose edge lies distance away from its centre.
double InsideCoverage(double distance) { return Clamp01(kPixelCentre - distance); }

template <typename Visit>
void ForEachPixel(Bitmap& target, Visit visit) {
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) visit(x, y, x + kPixelCentre, y + kPixelCentre);
  }
}

}  // namespace

Pixel Mix(Pixel from, Pixel to, double t) {
  const double k = Clamp01(t);
  auto mix = [k](std::uint8_t a, std::uint8_t b) { return ToChannel(a + (b - a) * k); };
  return Pixel{mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

Pixel WithAlpha(Pixel color, double opacity) {
  color.a = ToChannel(kFull * Clamp01(opacity));
  return color;
}

void BlendPixel(Bitmap& target, int x, int y, Pixel color, double coverage) {
  if (!target.contains(x, y)) return;
  const double alpha = Clamp01(coverage) * color.a / kFull;
  if (alpha <= 0) return;
  Pixel under = target.at(x, y);
  Pixel over = color;
  over.a = 255;
  under.a = 255;
  target.set(x, y, Mix(under, over, alpha));
}

Paint Solid(Pixel color) {
  return [color](int, int) { return color; };
}

Paint VerticalGradient(double top, double bottom, Pixel from, Pixel to) {
  return [=](int, int y) { return Mix(from, to, (y + kPixelCentre - top) / std::max(1.0, bottom - top)); };
}

Paint RadialGradient(double cx, double cy, double radius, Pixel from, Pixel to) {
  return [=](int x, int y) {
    return Mix(from, to, std::hypot(x + kPixelCentre - cx, y + kPixelCentre - cy) / std::max(1.0, radius));
  };
}

Shape RoundedBox(double left, double top, double width, double height, double radius) {
  const double cx = left + width / 2;
  const double cy = top + height / 2;
  const double r = std::min({radius, width / 2, height / 2});
  const double halfW = width / 2 - r;
  const double halfH = height / 2 - r;
  return [=](double x, double y) {
    const double qx = std::abs(x - cx) - halfW;
    const double qy = std::abs(y - cy) - halfH;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - r;
  };
}

Shape RoundedBox(const PixelRect& box, double radius) {
  return RoundedBox(box.left, box.top, box.width, box.height, radius);
}

Shape Disc(double cx, double cy, double radius) {
  return [=](double x, double y) { return std::hypot(x - cx, y - cy) - radius; };
}

// Scaling the plane to a circle gives a distance that is exact on the axes and close enough near
// the edge for anti-aliasing, which is all the artwork needs.
Shape Ellipse(double cx, double cy, double rx, double ry) {
  const double scale = std::min(rx, ry);
  return [=](double x, double y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * scale; };
}

namespace {

struct Point {
  double x;
  double y;
};

double SegmentDistance(Point p, Point a, Point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double t = Clamp01(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy));
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Which side of the directed edge a->b the point lies on; the triangle below runs clockwise on
// screen, so inside is where every edge gives a positive value.
double EdgeSide(Point p, Point a, Point b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

// A rounded triangle is the triangle shrunk by radius towards its incentre, then grown by radius.
Shape RoundedTriangle(double left, double top, double width, double height, double radius) {
  const Point apex{left + width / 2, top};
  const Point right{left + width, top + height};
  const Point leftCorner{left, top + height};
  const double slope = std::hypot(width / 2, height);
  const double perimeter = 2 * slope + width;
  const double inradius = width * height / perimeter;
  const Point centre{apex.x, top + height - inradius};
  const double k = std::max(0.0, (inradius - radius) / inradius);
  auto shrink = [&](Point p) { return Point{centre.x + (p.x - centre.x) * k, centre.y + (p.y - centre.y) * k}; };
  const Point a = shrink(apex);
  const Point b = shrink(right);
  const Point c = shrink(leftCorner);
  return [=](double x, double y) {
    const Point p{x, y};
    const double edge = std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
    const bool inside = EdgeSide(p, a, b) >= 0 && EdgeSide(p, b, c) >= 0 && EdgeSide(p, c, a) >= 0;
    return (inside ? -edge : edge) - radius;
  };
}

namespace {

// Whether a ray from p to the right crosses the edge a->b, for the even-odd inside test.
bool RayCrosses(Point p, Point a, Point b) {
  if ((a.y > p.y) == (b.y > p.y)) return false;
  return p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
}

}  // namespace

Shape Polygon(std::vector<Corner> corners) {
  return [corners = std::move(corners)](double x, double y) {
    const Point p{x, y};
    double edge = std::numeric_limits<double>::max();
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Corner& c = corners[i];
      const Corner& n = corners[(i + 1) % corners.size()];
      const Point a{c.x, c.y};
      const Point b{n.x, n.y};
      edge = std::min(edge, SegmentDistance(p, a, b));
      if (RayCrosses(p, a, b)) inside = !inside;
    }
    return inside ? -edge : edge;
  };
}

Shape Capsule(double x1, double y1, double x2, double y2, double halfWidth) {
  return [=](double x, double y) { return SegmentDistance({x, y}, {x1, y1}, {x2, y2}) - halfWidth; };
}

Shape Union(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](double x, double y) { return std::min(a(x, y), b(x, y)); };
}

Shape Intersect(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](double x, double y) { return std::max(a(x, y), b(x, y)); };
}

Shape Shift(Shape shape, double dx, double dy) {
  return [shape = std::move(shape), dx, dy](double x, double y) { return shape(x - dx, y - dy); };
}

Shape Grow(Shape shape, double amount) {
  return [shape = std::move(shape), amount](double x, double y) { return shape(x, y) - amount; };
}

void Fill(Bitmap& target, const Shape& shape, const Paint& paint) {
  ForEachPixel(target, [&](int x, int y, double px, double py) {
    const double coverage = InsideCoverage(shape(px, py));
    if (coverage > 0) BlendPixel(target, x, y, paint(x, y), coverage);
  });
}

void FillSoft(Bitmap& target, const Shape& shape, double feather, const Paint& paint) {
  ForEachPixel(target, [&](int x, int y, double px, double py) {
    const double coverage = Clamp01(kPixelCentre - shape(px, py) / feather);
    if (coverage > 0) BlendPixel(target, x, y, paint(x, y), coverage);
  });
}

void StrokeInside(Bitmap& target, const Shape& shape, double width, const Paint& paint) {
  ForEachPixel(target, [&](int x, int y, double px, double py) {
    const double d = shape(px, py);
    const double coverage = InsideCoverage(d) - InsideCoverage(d + width);
    if (coverage > 0) BlendPixel(target, x, y, paint(x, y), coverage);
  });
}

void Glow(Bitmap& target, const Shape& shape, double reach, Pixel color, double strength) {
  ForEachPixel(target, [&](int x, int y, double px, double py) {
    const double d = shape(px, py);
    if (d <= -kPixelCentre) return;
    const double fade = strength * std::exp(-std::max(d, 0.0) / reach) * (1.0 - InsideCoverage(d));
    BlendPixel(target, x, y, color, fade);
  });
}

void FillBox(Bitmap& target, const PixelRect& box, const Paint& paint) {
  for (int y = std::max(0, box.top); y < std::min(target.height(), box.top + box.height); ++y) {
    for (int x = std::max(0, box.left); x < std::min(target.width(), box.left + box.width); ++x) {
      BlendPixel(target, x, y, paint(x, y), 1.0);
    }
  }
}

PixelRect Expand(const PixelRect& box, int by) {
  return PixelRect{box.left - by, box.top - by, box.width + 2 * by, box.height + 2 * by};
}

PixelRect Shifted(const PixelRect& box, int dx, int dy) {
  return PixelRect{box.left + dx, box.top + dy, box.width, box.height};
}

namespace {

// One pass of a box blur along rows (stepX 1) or columns (stepY 1), edges held at zero.
Bitmap BoxPass(const Bitmap& in, int radius, bool alongRows) {
  Bitmap out(in.width(), in.height(), Pixel{0, 0, 0, 255});
  const int span = 2 * radius + 1;
  for (int y = 0; y < in.height(); ++y) {
    for (int x = 0; x < in.width(); ++x) {
      int sum = 0;
      for (int k = -radius; k <= radius; ++k) {
        const int sx = alongRows ? x + k : x;
        const int sy = alongRows ? y : y + k;
        if (in.contains(sx, sy)) sum += in.at(sx, sy).r;
      }
      out.set(x, y, Pixel{static_cast<std::uint8_t>(sum / span), 0, 0, 255});
    }
  }
  return out;
}

}  // namespace

Bitmap BlurMask(const Bitmap& mask, int radius) {
  Bitmap result = mask;
  constexpr int kPasses = 2;
  for (int pass = 0; pass < kPasses; ++pass) result = BoxPass(BoxPass(result, radius, true), radius, false);
  return result;
}

void BlendMask(Bitmap& target, const Bitmap& mask, Pixel color, double opacity) {
  for (int y = 0; y < std::min(target.height(), mask.height()); ++y) {
    for (int x = 0; x < std::min(target.width(), mask.width()); ++x) {
      BlendPixel(target, x, y, color, opacity * mask.at(x, y).r / kFull);
    }
  }
}

void Desaturate(Bitmap& picture, double amount, double brightness) {
  for (Pixel& p : picture.pixels()) {
    const double grey = kLumaR * p.r + kLumaG * p.g + kLumaB * p.b;
    auto tone = [&](std::uint8_t c) { return ToChannel((c + (grey - c) * amount) * brightness); };
    p = Pixel{tone(p.r), tone(p.g), tone(p.b), p.a};
  }
}

}  // namespace alm::artgen
