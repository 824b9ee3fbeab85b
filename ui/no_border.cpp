#include "ui/no_border.h"

#include <cmath>

#include "ui/form.h"

namespace alm::ui {

NoBorder::NoBorder(Form& form, std::string name, PictureBox* container)
    : Control(form, std::move(name), ControlKind::Frame, container) {
  placeStrips();
}

void NoBorder::setWidth(double v) {
  Control::setWidth(v);
  placeStrips();
}

void NoBorder::setHeight(double v) {
  Control::setHeight(v);
  placeStrips();
}

double NoBorder::widthInTwips() const { return width() * containerPixelsPerUnitX() / form().pixelsPerTwip(); }
double NoBorder::heightInTwips() const { return height() * containerPixelsPerUnitY() / form().pixelsPerTwip(); }

void NoBorder::placeStrips() {
  const double w = widthInTwips();
  const double h = heightInTwips();
  const double t = kStripTwips;
  strips_ = {{
      {"Picture1", 0, 0, w, t},
      {"Picture2", 0, h - t, w, t},
      {"Picture3", 0, 0, t, h},
      {"Picture4", w - t, 0, t, h},
  }};
}

gfx::PixelRect NoBorder::stripPixelRect(std::size_t strip) const {
  const Strip& s = strips_.at(strip);
  const gfx::PixelRect outer = pixelRect();
  const double ppt = form().pixelsPerTwip();
  const auto edge = [ppt](int origin, double twips) { return origin + static_cast<int>(std::lround(twips * ppt)); };
  const int left = edge(outer.left, s.left);
  const int top = edge(outer.top, s.top);
  return {left, top, edge(outer.left, s.left + s.width) - left, edge(outer.top, s.top + s.height) - top};
}

}  // namespace alm::ui
