// Text drawn into bitmaps with the program's own built-in glyphs (made at build time from a real
// font), so pictures and headless renderings show the same text on every platform.
#pragma once

#include <string>

#include "gfx/bitmap.h"
#include "gfx/font.h"

namespace alm::gfx {

// The pixel height of a font's em square at a screen resolution: points * dpi / 72.
int FontPixelSize(const Font& font, int dpi);

struct TextExtent {
  int width = 0;
  int height = 0;  // every line's height together
};

// Measures one line; a text with line breaks measures its widest line and all its lines' height.
TextExtent MeasureText(const Font& font, int pixelSize, const std::string& text);
// Draws text with its top-left corner at (left, top); glyphs only, the background stays.
void DrawText(Bitmap& target, const Font& font, int pixelSize, int left, int top, const std::string& text,
              Pixel color);

}  // namespace alm::gfx
