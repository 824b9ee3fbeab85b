// Reading BMP files of every common depth: 1, 4, 8 (also run-length coded), 16, 24 and 32 bits,
// the OS/2 headers and the headers with colour masks. A damaged file gives no picture.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gfx/bitmap.h"

namespace alm::gfx {

std::optional<Bitmap> DecodeBmp(std::span<const std::uint8_t> bytes);
// True when DecodeBmp is certain to give a picture, as its header and length alone tell; false
// also for a file that may decode (run-length data is only known good once decoded).
bool BmpSurelyDecodes(std::span<const std::uint8_t> bytes);

}  // namespace alm::gfx
