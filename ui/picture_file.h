// A picture file that a control holds, to be read only once its picture is needed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "gfx/bitmap.h"

namespace alm::ui {

// A file whose start said it surely decodes.
struct PictureFile {
  std::string path;
  // The file's picture, from at most as many bytes as it had when its start was read; nothing when
  // it cannot be read any more or no longer decodes.
  std::function<std::optional<gfx::Bitmap>()> decode;
};

// Reads and decodes the held file and forgets it, so that it is read once whatever the read gives;
// nothing when no file is held.
inline std::optional<gfx::Bitmap> DecodeOnce(std::optional<PictureFile>& held) {
  if (!held) return std::nullopt;
  const std::function<std::optional<gfx::Bitmap>()> decode = std::move(held->decode);
  held.reset();
  return decode();
}

}  // namespace alm::ui
