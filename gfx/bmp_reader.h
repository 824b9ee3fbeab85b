// Reading BMP files of every common depth: 1, 4, 8 (also run-length coded), 16, 24 and 32 bits,
// the OS/2 headers and the headers with colour masks. A damaged file gives no picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "gfx/bitmap.h"

namespace alm::gfx {

std::optional<Bitmap> DecodeBmp(std::span<const std::uint8_t> bytes);
// True when DecodeBmp is certain to give a picture, as its header and length alone tell; false
// also for a file that may decode (run-length data is only known good once decoded).
bool BmpSurelyDecodes(std::span<const std::uint8_t> bytes);
// The bytes of a file's start that hold any BMP header whole.
inline constexpr std::size_t kBmpHeadSize = 144;
// The same answer from the file's first min(size, kBmpHeadSize) bytes and its size alone.
bool BmpHeadSurelyDecodes(std::span<const std::uint8_t> head, std::uint64_t fileSize);

}  // namespace alm::gfx
