// The lines of the layout file that the scripts read (scripts/lib/layout.sh), one record a line,
// its fields separated by single spaces:
//   window FORM WIDTH HEIGHT CAPTION          the client area in pixels; the caption is the rest
//   control FORM NAME LEFT TOP WIDTH HEIGHT   a control's rectangle in pixels of the client area
//   spot FORM X Y                             a point of the window's background that no control
//                                             covers, in pixels of the client area
//   constant NAME VALUE                       the value is the rest, "\r", "\n" and "\\" escaped
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"

namespace alm::layoutgen {

// The window's record, then one for each control that has a size, in the window's control order; a
// NoBorder's record is followed by one for each of its strips, named FRAME.STRIP (NoBorder1.Picture1).
std::vector<std::string> WindowRecords(const ui::Form& form);
std::string ConstantRecord(std::string_view name, std::string_view value);

// A point of a window's background, the picture box that fills the window, where a move or click
// reaches the background alone.
struct BackgroundSpot {
  std::string_view background;
  int x = 0;
  int y = 0;
};

// The spot's record; throws std::logic_error when the point is off the background or another control
// covers it, so that a change of design that buries a spot stops the build.
std::string SpotRecord(const ui::Form& form, const BackgroundSpot& spot);

}  // namespace alm::layoutgen
