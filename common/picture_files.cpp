#include "common/picture_files.h"

#include "gfx/picture_decode.h"
#include "platform/platform.h"
#include "ui/picture_box.h"

namespace alm::common {

std::optional<gfx::Bitmap> LoadPictureFile(platform::Platform& platform, const std::string& path) {
  auto bytes = platform.readFile(path);
  if (!bytes) return std::nullopt;
  return gfx::DecodePicture(*bytes);
}

bool LoadPictureIntoBox(platform::Platform& platform, ui::PictureBox& box, const std::string& path) {
  auto bytes = platform.readFile(path);
  if (!bytes) return false;
  // Most windows load long before they are shown, some never are: their pictures wait as bytes.
  if (gfx::PictureSurelyDecodes(*bytes)) {
    box.setPictureToDecode(std::move(*bytes));
    return true;
  }
  auto picture = gfx::DecodePicture(*bytes);
  if (!picture) return false;
  box.setPicture(std::move(*picture));
  return true;
}

}  // namespace alm::common
