// Reading a picture file of the formats the program's pictures come in (BMP and GIF), told by its
// signature.
// A damaged or unknown file gives no picture; it never crashes or reads past its bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "gfx/bitmap.h"

namespace alm::gfx {

// Recognises the format by its signature (BMP "BM", GIF "GIF87a"/"GIF89a"); anything else, and a
// picture larger than kMaxPixels or than its file can hold, gives no picture.
std::optional<Bitmap> DecodePicture(std::span<const std::uint8_t> bytes);
// True when DecodePicture is certain to give a picture without decoding it (a BMP of plain rows,
// checked by its header and length); a picture may then be decoded only once it is needed.
bool PictureSurelyDecodes(std::span<const std::uint8_t> bytes);
// How much of a file's start PictureHeadSurelyDecodes needs.
inline constexpr std::size_t kPictureHeadSize = 144;
// The same answer from the file's first min(size, kPictureHeadSize) bytes and its size, so that a
// file may be read only once its picture is needed.
bool PictureHeadSurelyDecodes(std::span<const std::uint8_t> head, std::uint64_t fileSize);

}  // namespace alm::gfx
