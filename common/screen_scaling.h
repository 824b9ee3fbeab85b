// Windows keep the pixel geometry of their design at 96 dots per inch on any screen.
#pragma once

namespace alm {
class Application;
}
namespace alm::ui {
class Form;
}

namespace alm::core {

struct ScalingState {
  int screenDpi = 0;       // the screen's horizontal resolution as last read
  float scaleFactor = 0;   // 96 / resolution; 0 until the first window has loaded
};

// True when the screen has 96 dots per inch; stores the resolution read.
bool IsStandardDpi(Application& app);
// Scales the loading window and all its controls (fonts, geometry, picture boxes' drawing extent).
void ScaleFormToScreen(Application& app, ui::Form& form);

}  // namespace alm::core
