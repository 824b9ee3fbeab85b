// A picture of a form as the screen shows it, drawn by the control layer alone: tests read it
// pixel by pixel, and it needs no window.
#pragma once

#include "ui/bitmap.h"

namespace alm::ui {

class Form;

// The form's client area in pixels: its back colour, then every visible control in collection
// order, later ones on top; the contents of a picture box follow it at once, clipped to it.
Bitmap RenderForm(const Form& form);

}  // namespace alm::ui
