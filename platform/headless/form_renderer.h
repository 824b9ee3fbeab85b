// A picture of a form as the screen shows it, drawn from the control layer's state alone: tests
// read it pixel by pixel, and it needs no window.
#pragma once

#include "gfx/bitmap.h"

namespace alm::ui {
class Form;
}

namespace alm::headless {

// The form's client area in pixels: its back colour, then every visible control in collection
// order, later ones on top; the contents of a picture box follow it at once, clipped to it.
gfx::Bitmap RenderForm(const ui::Form& form);

}  // namespace alm::headless
