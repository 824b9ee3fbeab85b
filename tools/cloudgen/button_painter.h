// The settings window's cloud-set buttons in their three states, from a preview picture.
#pragma once

#include <string>

#include "gfx/bitmap.h"

namespace alm::cloudgen {

enum class ButtonState { Dimmed, Chosen, Hover };

struct ButtonStateFile {
  ButtonState state;
  const char* suffix;  // _d, _e, _s
};

inline constexpr ButtonStateFile kButtonStates[] = {
    {ButtonState::Dimmed, "_d"}, {ButtonState::Chosen, "_e"}, {ButtonState::Hover, "_s"}};

// Writes the caption along the preview's foot.
void AddCaption(gfx::Bitmap& picture, const std::string& caption);
// The captioned preview as the button shows it in one state: dimmed, framed in cyan, or brightened.
gfx::Bitmap ButtonFace(const gfx::Bitmap& captioned, ButtonState state);

}  // namespace alm::cloudgen
