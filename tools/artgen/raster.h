// Anti-aliased painting for the artwork: shapes are signed distance functions, filled, stroked or
// haloed with a paint that may vary across the picture and carry its own opacity.
#pragma once

#include <functional>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/pixel_rect.h"

namespace alm::artgen {

using gfx::Bitmap;
using gfx::Pixel;
using gfx::PixelRect;

// Distance in pixels from a point to the shape's edge, negative inside.
using Shape = std::function<double(double x, double y)>;
// The colour laid at a pixel; its alpha scales the coverage.
using Paint = std::function<Pixel(int x, int y)>;

Pixel Mix(Pixel from, Pixel to, double t);
Pixel WithAlpha(Pixel color, double opacity);
// Blends color over the pixel with the given coverage (0..1) times the colour's own alpha.
void BlendPixel(Bitmap& target, int x, int y, Pixel color, double coverage);

Paint Solid(Pixel color);
// from at row top, to at row bottom, clamped outside.
Paint VerticalGradient(double top, double bottom, Pixel from, Pixel to);
// from at the centre, to at radius and beyond.
Paint RadialGradient(double cx, double cy, double radius, Pixel from, Pixel to);

Shape RoundedBox(double left, double top, double width, double height, double radius);
Shape RoundedBox(const PixelRect& box, double radius);
Shape Disc(double cx, double cy, double radius);
Shape Ellipse(double cx, double cy, double rx, double ry);
// An upright isosceles triangle with rounded corners, inside the given box.
Shape RoundedTriangle(double left, double top, double width, double height, double radius);
struct Corner {
  double x;
  double y;
};
// A simple polygon through the corners in order (either direction), its edges straight.
Shape Polygon(std::vector<Corner> corners);
// A line from (x1, y1) to (x2, y2) with round ends, halfWidth either side.
Shape Capsule(double x1, double y1, double x2, double y2, double halfWidth);
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Shift(Shape shape, double dx, double dy);
// The shape grown (positive) or shrunk (negative) by amount pixels.
Shape Grow(Shape shape, double amount);

void Fill(Bitmap& target, const Shape& shape, const Paint& paint);
// A fill whose edge fades over feather pixels, for soft shapes such as thin clouds.
void FillSoft(Bitmap& target, const Shape& shape, double feather, const Paint& paint);
// A band of the given width just inside the shape's edge.
void StrokeInside(Bitmap& target, const Shape& shape, double width, const Paint& paint);
// A halo outside the shape that fades over reach pixels from strength at the edge.
void Glow(Bitmap& target, const Shape& shape, double reach, Pixel color, double strength);

void FillBox(Bitmap& target, const PixelRect& box, const Paint& paint);
PixelRect Expand(const PixelRect& box, int by);
PixelRect Shifted(const PixelRect& box, int dx, int dy);

// A grey mask blurred by two passes of a box of the given radius each way (a soft, near-Gaussian
// spread); only the red channel is read and written.
Bitmap BlurMask(const Bitmap& mask, int radius);
// Lays color over target wherever the mask's red channel is light, times opacity.
void BlendMask(Bitmap& target, const Bitmap& mask, Pixel color, double opacity);

// Every pixel pulled towards its grey (amount 0..1) and then scaled in brightness.
void Desaturate(Bitmap& picture, double amount, double brightness);

}  // namespace alm::artgen
