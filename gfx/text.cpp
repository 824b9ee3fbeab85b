#include "gfx/text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "gfx/glyph_atlas.h"

namespace alm::gfx {
namespace {

namespace g = alm::glyphs;

constexpr double kPointsPerInch = 72.0;
constexpr int kOpaque = 255;

// Every face name maps to Liberation Sans, which has the metrics of Arial and stands in well for
// MS Sans Serif; only the weight picks a different face.
const g::Strike& StrikeFor(const Font& font, int pixelSize) {
  const int size = std::clamp(pixelSize, g::kMinPixelSize, g::kMaxPixelSize);
  return g::kStrikes[font.bold ? g::kBold : g::kRegular][size - g::kMinPixelSize];
}

const g::Glyph* GlyphFor(const g::Strike& strike, char c) {
  const int code = static_cast<unsigned char>(c);
  if (code < g::kFirstChar || code > g::kLastChar) return nullptr;
  return &strike.glyphs[code - g::kFirstChar];
}

int LineHeight(const g::Strike& strike) { return strike.ascent + strike.descent; }

int LineWidth(const g::Strike& strike, std::string_view line) {
  int width = 0;
  for (char c : line) {
    if (const g::Glyph* glyph = GlyphFor(strike, c)) width += glyph->advance;
  }
  return width;
}

// Calls visit(line, index) for each line; CR LF, LF and a lone CR each end a line.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  int index = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
    visit(text.substr(start, i - start), index++);
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
}

std::uint8_t Mix(std::uint8_t under, std::uint8_t over, int alpha) {
  return static_cast<std::uint8_t>((under * (kOpaque - alpha) + over * alpha + kOpaque / 2) / kOpaque);
}

void BlendPixel(Bitmap& target, int x, int y, Pixel color, int coverage) {
  if (!target.contains(x, y) || coverage == 0) return;
  const int alpha = coverage * color.a / kOpaque;
  Pixel p = target.at(x, y);
  p.r = Mix(p.r, color.r, alpha);
  p.g = Mix(p.g, color.g, alpha);
  p.b = Mix(p.b, color.b, alpha);
  p.a = Mix(p.a, kOpaque, alpha);
  target.set(x, y, p);
}

// Positions are 64-bit so that text placed far outside the target cannot overflow.
void DrawGlyph(Bitmap& target, const g::Glyph& glyph, long long penX, long long baseline, Pixel color) {
  const long long left = penX + glyph.left;
  const long long top = baseline - glyph.top;
  if (left >= target.width() || top >= target.height() || left + glyph.width <= 0 ||
      top + glyph.height <= 0) {
    return;
  }
  const std::uint8_t* coverage = g::kCoverage + glyph.offset;
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      BlendPixel(target, static_cast<int>(left + x), static_cast<int>(top + y), color,
                 coverage[y * glyph.width + x]);
    }
  }
}

void DrawLineOfText(Bitmap& target, const g::Strike& strike, long long left, long long top,
                    std::string_view line, Pixel color) {
  long long penX = left;
  for (char c : line) {
    if (penX >= target.width()) return;
    const g::Glyph* glyph = GlyphFor(strike, c);
    if (glyph == nullptr) continue;
    DrawGlyph(target, *glyph, penX, top + strike.ascent, color);
    penX += glyph->advance;
  }
}

}  // namespace

int FontPixelSize(const Font& font, int dpi) {
  const double size = font.size * dpi / kPointsPerInch;
  if (!std::isfinite(size)) return g::kMinPixelSize;
  return static_cast<int>(std::lround(std::clamp<double>(size, g::kMinPixelSize, g::kMaxPixelSize)));
}

TextExtent MeasureText(const Font& font, int pixelSize, const std::string& text) {
  const g::Strike& strike = StrikeFor(font, pixelSize);
  TextExtent extent;
  ForEachLine(text, [&](std::string_view line, int) {
    extent.width = std::max(extent.width, LineWidth(strike, line));
    extent.height += LineHeight(strike);
  });
  return extent;
}

void DrawText(Bitmap& target, const Font& font, int pixelSize, int left, int top, const std::string& text,
              Pixel color) {
  const g::Strike& strike = StrikeFor(font, pixelSize);
  ForEachLine(text, [&](std::string_view line, int index) {
    DrawLineOfText(target, strike, left, top + static_cast<long long>(index) * LineHeight(strike), line,
                   color);
  });
}

}  // namespace alm::gfx
