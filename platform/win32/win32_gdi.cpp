// GdiCache: CreateFontA fonts keyed by face, size, weight and resolution; solid brushes by colour.
#include "platform/win32/win32_gdi.h"

#include <cmath>

namespace alm::win32 {
namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kSizeKeyScale = 100.0;  // sizes equal to the hundredth of a point share a font

int EmHeight(double points, int dpi) { return -static_cast<int>(std::lround(points * dpi / kPointsPerInch)); }

}  // namespace

GdiCache::~GdiCache() {
  for (auto& [key, font] : fonts_) DeleteObject(font);
  for (auto& [key, brush] : brushes_) DeleteObject(brush);
}

HFONT GdiCache::font(const gfx::Font& font, int dpi) {
  const FontKey key{font.name, std::lround(font.size * kSizeKeyScale), font.bold, dpi};
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  HFONT created = CreateFontA(EmHeight(font.size, dpi), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                              FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              DEFAULT_PITCH | FF_DONTCARE, font.name.c_str());
  fonts_.emplace(key, created);
  return created;
}

HBRUSH GdiCache::brush(gfx::Color color) {
  const COLORREF key = ToColorRef(color);
  auto found = brushes_.find(key);
  if (found != brushes_.end()) return found->second;
  HBRUSH created = CreateSolidBrush(key);
  brushes_.emplace(key, created);
  return created;
}

}  // namespace alm::win32
