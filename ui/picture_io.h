// Reading and writing picture files: BMP (every common depth), GIF and JPEG in, BMP out.
// A damaged or unknown file gives no picture; it never crashes or reads past its bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ui/bitmap.h"

namespace alm::ui {

// Recognises the format by its signature (BMP "BM", GIF "GIF87a"/"GIF89a", JPEG FF D8 FF).
std::optional<Bitmap> DecodePicture(std::span<const std::uint8_t> bytes);
std::optional<Bitmap> DecodeBmp(std::span<const std::uint8_t> bytes);
std::optional<Bitmap> DecodeGif(std::span<const std::uint8_t> bytes);
// Sequential and progressive Huffman-coded JPEG with 8-bit greyscale, YCbCr or RGB samples.
std::optional<Bitmap> DecodeJpeg(std::span<const std::uint8_t> bytes);

// A 24-bit bottom-up BMP file with a BITMAPINFOHEADER; transparent pixels are written as their colour.
std::vector<std::uint8_t> EncodeBmp24(const Bitmap& bitmap);

}  // namespace alm::ui
