// Pictures read from files into picture boxes and images.
#pragma once

#include <cstddef>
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

// How much of a picture file a window not shown yet reads at its first look. A button's picture fits:
// held whole from then on, its window's show opens no file again, and under Wine each opening costs
// a fraction of a millisecond, nine of them before the main window shows. A larger picture waits.
inline constexpr std::size_t kFirstLookBytes = 16 * 1024;

// Nothing when the file is missing or is no picture the program reads.
std::optional<gfx::Bitmap> LoadPictureFile(platform::Platform& platform, const std::string& path);
// Replaces the box's picture (and everything drawn on it); false leaves the box as it was. In a
// window not shown yet, a file that surely decodes is only looked at, and read when first needed.
bool LoadPictureIntoBox(platform::Platform& platform, ui::PictureBox& box, const std::string& path);
// Gives the image the file's picture, held the same way; false leaves the image as it was.
bool LoadPictureIntoImage(platform::Platform& platform, ui::Image& image, const std::string& path);

}  // namespace alm::common
