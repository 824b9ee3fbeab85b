// Pictures read from files into picture boxes and images.
#pragma once

#include <optional>
#include <string>

#include "gfx/bitmap.h"

namespace alm::platform {
class Platform;
}
namespace alm::ui {
class PictureBox;
}

namespace alm::common {

// Nothing when the file is missing or is no picture the program reads.
std::optional<gfx::Bitmap> LoadPictureFile(platform::Platform& platform, const std::string& path);
// Replaces the box's picture (and everything drawn on it); false leaves the box as it was.
bool LoadPictureIntoBox(platform::Platform& platform, ui::PictureBox& box, const std::string& path);

}  // namespace alm::common
