#include "core/picture_files.h"

#include "platform/platform.h"
#include "ui/picture_box.h"
#include "ui/picture_io.h"

namespace alm::core {

std::optional<ui::Bitmap> LoadPictureFile(platform::Platform& platform, const std::string& path) {
  auto bytes = platform.readFile(path);
  if (!bytes) return std::nullopt;
  return ui::DecodePicture(*bytes);
}

bool LoadPictureIntoBox(platform::Platform& platform, ui::PictureBox& box, const std::string& path) {
  auto picture = LoadPictureFile(platform, path);
  if (!picture) return false;
  box.setPicture(*picture);
  return true;
}

}  // namespace alm::core
