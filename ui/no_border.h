// NoBorder: the program's own control, a black frame along its four edges that hides the sunken
// border of the drop-down list it is laid over. Inside the frame whatever lies beneath stays
// visible and takes the pointer and the keyboard as usual.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "gfx/color.h"
#include "gfx/pixel_rect.h"
#include "ui/control.h"

namespace alm::ui {

class NoBorder : public Control {
 public:
  // Two pixels at 96 dots per inch, the width of a sunken border.
  static constexpr double kStripTwips = 30;
  static constexpr std::size_t kStripCount = 4;
  static constexpr gfx::Color kStripColor = gfx::kBlack;

  // One of the four black strips, in twips from the control's own top-left corner.
  struct Strip {
    std::string_view name;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
  };

  NoBorder(Form& form, std::string name, PictureBox* container);

  // Top (Picture1), bottom (Picture2), left (Picture3), right (Picture4).
  const std::array<Strip, kStripCount>& strips() const { return strips_; }
  // Where a strip lies on the form, in pixels from its client area's corner; neighbouring strips
  // share their edges exactly.
  gfx::PixelRect stripPixelRect(std::size_t strip) const;

  // The strips follow every change of size.
  void setWidth(double v) override;
  void setHeight(double v) override;

 private:
  void placeStrips();
  double widthInTwips() const;
  double heightInTwips() const;

  std::array<Strip, kStripCount> strips_{};
};

}  // namespace alm::ui
