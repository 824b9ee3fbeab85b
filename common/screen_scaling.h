// Windows keep the pixel geometry of their design at 96 dots per inch on any screen.
#pragma once

namespace alm::ui {
class Form;
}

namespace alm::common {

class ProgramContext;

// True when the screen has 96 dots per inch; stores the resolution read.
bool IsStandardDpi(ProgramContext& program);
// Scales the loading window and all its controls (fonts, geometry, picture boxes' drawing extent).
void ScaleFormToScreen(ProgramContext& program, ui::Form& form);

}  // namespace alm::common
