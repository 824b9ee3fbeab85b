/*
 * Empties a box's text and zeroes the key code of any key outside the main digit range.
 */
#include "quickflight/instruments/number_boxes.h"

namespace alm::quickflight {

void EmptyNumberBox(ui::TextBox& box) { box.setText(""); }

void KeepDigitKeysOnly(ui::KeyEvent& e) {
  if (e.keyCode < kFirstDigitKey || e.keyCode > kLastDigitKey) e.keyCode = 0;
}

}  // namespace alm::quickflight
