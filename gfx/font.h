// A font as the windows name it: face, size in points and weight.
#pragma once

#include <string>

namespace alm::gfx {

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
};

}  // namespace alm::gfx
