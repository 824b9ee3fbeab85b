// Reading GIF files: the first image of the file on its logical screen, with its transparency.
// A damaged file gives no picture.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gfx/bitmap.h"

namespace alm::gfx {

std::optional<Bitmap> DecodeGif(std::span<const std::uint8_t> bytes);

}  // namespace alm::gfx
