// Anti-aliased text for the artwork, straight from the TrueType faces so that titles and marks can
// be larger than the program's built-in glyphs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "gfx/bitmap.h"
#include "gfx/pixel_rect.h"

namespace alm::artgen {

enum class Weight { Regular, Bold };

struct TextStyle {
  Weight weight = Weight::Bold;
  int pixelSize = 12;
  double tracking = 0;  // extra pixels after every character
};

// The two faces, opened once; text is plain ASCII.
class Lettering {
 public:
  // Throws std::runtime_error when a face cannot be opened.
  Lettering(const std::string& regularPath, const std::string& boldPath);
  ~Lettering();
  Lettering(const Lettering&) = delete;
  Lettering& operator=(const Lettering&) = delete;

  double Width(const TextStyle& style, std::string_view text) const;
  // The height of a capital above the baseline, which centres a line by eye.
  int CapHeight(const TextStyle& style) const;
  // One line with its pen starting at x on the baseline.
  void Draw(gfx::Bitmap& target, const TextStyle& style, double x, int baseline, std::string_view text,
            gfx::Pixel color) const;

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

// The largest size from preferred down to minimum at which text fits in maxWidth.
TextStyle FitToWidth(const Lettering& lettering, TextStyle style, std::string_view text, double maxWidth,
                     int minimum);
// Text centred in box, horizontally on its advance and vertically on its capital height.
void DrawCentred(gfx::Bitmap& target, const Lettering& lettering, const TextStyle& style, const gfx::PixelRect& box,
                 std::string_view text, gfx::Pixel color);
// The pen position and baseline DrawCentred uses.
struct TextOrigin {
  double x;
  int baseline;
};
TextOrigin CentredOrigin(const Lettering& lettering, const TextStyle& style, const gfx::PixelRect& box,
                         std::string_view text);
// Text written upwards (rotated a quarter turn anticlockwise), centred in box.
void DrawUpwards(gfx::Bitmap& target, const Lettering& lettering, const TextStyle& style, const gfx::PixelRect& box,
                 std::string_view text, gfx::Pixel color);

}  // namespace alm::artgen
