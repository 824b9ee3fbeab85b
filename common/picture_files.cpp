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
  auto picture = LoadPictureFile(platform, path);
  if (!picture) return false;
  box.setPicture(*picture);
  return true;
}

}  // namespace alm::common
