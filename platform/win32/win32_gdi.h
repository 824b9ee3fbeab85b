// The fonts and brushes the host hands to GDI and the native controls, made once and kept.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "gfx/color.h"
#include "ui/control.h"

namespace alm::win32 {

inline COLORREF ToColorRef(gfx::Color c) { return RGB(c.r, c.g, c.b); }

class GdiCache {
 public:
  GdiCache() = default;
  ~GdiCache();
  GdiCache(const GdiCache&) = delete;
  GdiCache& operator=(const GdiCache&) = delete;

  // The font at the screen's resolution: em height -round(points * dpi / 72), its face and weight.
  HFONT font(const gfx::Font& font, int dpi);
  HBRUSH brush(gfx::Color color);

 private:
  using FontKey = std::tuple<std::string, long, bool, int>;
  std::map<FontKey, HFONT> fonts_;
  std::map<COLORREF, HBRUSH> brushes_;
};

}  // namespace alm::win32
