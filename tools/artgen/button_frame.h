// What every button picture shares: its rounded body, the body's fill and frame in each state, and
// the colour of its text.
#pragma once

#include "tools/artgen/button_art.h"
#include "tools/artgen/raster.h"

namespace alm::artgen {

// The body leaves a one-pixel ring free all round for the hover glow.
Shape ButtonBody(int width, int height);
void FillButtonBody(Bitmap& picture, const Shape& body, ButtonFace face);
void DrawButtonFrame(Bitmap& picture, const Shape& body, ButtonFace face);
Pixel ButtonTextColor(ButtonFace face);
// A label with a soft shadow under it, centred in box.
void DrawButtonLabel(Bitmap& picture, const Lettering& lettering, const TextStyle& style, const PixelRect& box,
                     const char* label, ButtonFace face);

}  // namespace alm::artgen
