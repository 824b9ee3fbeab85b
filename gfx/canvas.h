// Drawing into bitmaps: lines and circles with a pen width, filled rectangles, copies and stretching.
// Coordinates are pixels (fractions allowed); everything is clipped to the target.
#pragma once

#include "gfx/bitmap.h"

namespace alm::gfx {

void DrawLine(Bitmap& target, double x1, double y1, double x2, double y2, Pixel color, int penWidth);
// fill: nullptr draws the outline only.
void DrawCircle(Bitmap& target, double cx, double cy, double radius, Pixel color, int penWidth,
                const Pixel* fill);
void FillRect(Bitmap& target, int left, int top, int width, int height, Pixel color);
// Copies source onto target at (left, top); fully transparent source pixels leave the target as it is.
void Blit(const Bitmap& source, Bitmap& target, int left, int top);
// Copies a rectangle of source pixels to (dstLeft, dstTop) as they are, alpha included.
void CopyRect(const Bitmap& source, int srcLeft, int srcTop, int width, int height, Bitmap& target,
              int dstLeft, int dstTop);
// The whole source scaled to the rectangle, with area-averaged resampling when shrinking and
// bilinear interpolation when enlarging.
Bitmap Stretch(const Bitmap& source, int width, int height);
void StretchBlit(const Bitmap& source, Bitmap& target, int left, int top, int width, int height);

}  // namespace alm::gfx
