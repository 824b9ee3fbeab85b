// Pictures read from files into picture boxes and images.
#pragma once

#include <optional>
#include <string>

#include "gfx/bitmap.h"

namespace alm::platform {
class Platform;
}
namespace alm::ui {
class Image;
class PictureBox;
}

namespace alm::common {

// Nothing when the file is missing or is no picture the program reads.
std::optional<gfx::Bitmap> LoadPictureFile(platform::Platform& platform, const std::string& path);
// Replaces the box's picture (and everything drawn on it); false leaves the box as it was. In a
// window not shown yet, a file that surely decodes is only looked at, and read when first needed.
bool LoadPictureIntoBox(platform::Platform& platform, ui::PictureBox& box, const std::string& path);
// Gives the image the file's picture, held the same way; false leaves the image as it was.
bool LoadPictureIntoImage(platform::Platform& platform, ui::Image& image, const std::string& path);

}  // namespace alm::common
