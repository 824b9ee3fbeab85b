// The rules every number box of the quick-flight window shares: emptied when it gets the focus,
// and only the main keyboard's digit keys get through.
#pragma once

#include "ui/controls.h"
#include "ui/events.h"

namespace alm::quickflight {

inline constexpr int kFirstDigitKey = 48;  // the main keyboard's 0
inline constexpr int kLastDigitKey = 57;   // and its 9

void EmptyNumberBox(ui::TextBox& box);
// Every other key is discarded, the number pad's digits, Backspace, Delete and the arrows included;
// the shift state is not looked at.
void KeepDigitKeysOnly(ui::KeyEvent& e);

}  // namespace alm::quickflight
