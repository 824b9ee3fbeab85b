#include "tools/artgen/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>

#include "tools/artgen/raster.h"

namespace alm::artgen {
namespace {

constexpr double kFixedOne = 64.0;  // FreeType's 26.6 fixed point
constexpr double kFull = 255.0;
constexpr char kCapitalProbe = 'H';

void Check(FT_Error error, const std::string& what) {
  if (error != 0) throw std::runtime_error(what + " failed (FreeType error " + std::to_string(error) + ")");
}

// The light hinting keeps the outlines' shapes and only snaps them vertically, which reads best at
// the small sizes of button labels.
void LoadGlyph(FT_Face face, int pixelSize, char c) {
  Check(FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)), "FT_Set_Pixel_Sizes");
  const FT_UInt index = FT_Get_Char_Index(face, static_cast<unsigned char>(c));
  Check(FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT), "FT_Load_Glyph");
  Check(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT), "FT_Render_Glyph");
}

void BlitCoverage(gfx::Bitmap& target, const FT_Bitmap& glyph, int left, int top, gfx::Pixel color) {
  for (unsigned row = 0; row < glyph.rows; ++row) {
    const unsigned char* line = glyph.buffer + static_cast<std::ptrdiff_t>(row) * glyph.pitch;
    for (unsigned col = 0; col < glyph.width; ++col) {
      BlendPixel(target, left + static_cast<int>(col), top + static_cast<int>(row), color, line[col] / kFull);
    }
  }
}

}  // namespace

struct Lettering::Faces {
  FT_Library library = nullptr;
  FT_Face regular = nullptr;
  FT_Face bold = nullptr;

  FT_Face For(Weight weight) const { return weight == Weight::Bold ? bold : regular; }
  ~Faces() {
    if (regular != nullptr) FT_Done_Face(regular);
    if (bold != nullptr) FT_Done_Face(bold);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

Lettering::Lettering(const std::string& regularPath, const std::string& boldPath) : faces_(new Faces) {
  Check(FT_Init_FreeType(&faces_->library), "FT_Init_FreeType");
  Check(FT_New_Face(faces_->library, regularPath.c_str(), 0, &faces_->regular), "opening " + regularPath);
  Check(FT_New_Face(faces_->library, boldPath.c_str(), 0, &faces_->bold), "opening " + boldPath);
}

Lettering::~Lettering() = default;

double Lettering::Width(const TextStyle& style, std::string_view text) const {
  FT_Face face = faces_->For(style.weight);
  double width = 0;
  for (char c : text) {
    LoadGlyph(face, style.pixelSize, c);
    width += face->glyph->advance.x / kFixedOne + style.tracking;
  }
  return text.empty() ? 0 : width - style.tracking;
}

int Lettering::CapHeight(const TextStyle& style) const {
  FT_Face face = faces_->For(style.weight);
  LoadGlyph(face, style.pixelSize, kCapitalProbe);
  return face->glyph->bitmap_top;
}

void Lettering::Draw(gfx::Bitmap& target, const TextStyle& style, double x, int baseline, std::string_view text,
                     gfx::Pixel color) const {
  FT_Face face = faces_->For(style.weight);
  double pen = x;
  for (char c : text) {
    LoadGlyph(face, style.pixelSize, c);
    const FT_GlyphSlot slot = face->glyph;
    BlitCoverage(target, slot->bitmap, static_cast<int>(std::lround(pen)) + slot->bitmap_left,
                 baseline - slot->bitmap_top, color);
    pen += slot->advance.x / kFixedOne + style.tracking;
  }
}

TextStyle FitToWidth(const Lettering& lettering, TextStyle style, std::string_view text, double maxWidth,
                     int minimum) {
  while (style.pixelSize > minimum && lettering.Width(style, text) > maxWidth) --style.pixelSize;
  return style;
}

TextOrigin CentredOrigin(const Lettering& lettering, const TextStyle& style, const gfx::PixelRect& box,
                         std::string_view text) {
  const double x = box.left + (box.width - lettering.Width(style, text)) / 2;
  const int baseline = box.top + static_cast<int>(std::lround((box.height + lettering.CapHeight(style)) / 2.0));
  return {x, baseline};
}

void DrawCentred(gfx::Bitmap& target, const Lettering& lettering, const TextStyle& style, const gfx::PixelRect& box,
                 std::string_view text, gfx::Pixel color) {
  const TextOrigin origin = CentredOrigin(lettering, style, box, text);
  lettering.Draw(target, style, origin.x, origin.baseline, text, color);
}

// Drawn level into a grey mask, then turned: the mask's column x becomes the target's row
// box.top + box.height - 1 - x.
void DrawUpwards(gfx::Bitmap& target, const Lettering& lettering, const TextStyle& style, const gfx::PixelRect& box,
                 std::string_view text, gfx::Pixel color) {
  gfx::Bitmap mask(box.height, box.width, gfx::Pixel{0, 0, 0, 255});
  DrawCentred(mask, lettering, style, PixelRect{0, 0, box.height, box.width}, text, gfx::Pixel{255, 255, 255, 255});
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      BlendPixel(target, box.left + y, box.top + box.height - 1 - x, color, mask.at(x, y).r / kFull);
    }
  }
}

}  // namespace alm::artgen
