// Reading and writing picture files: BMP (every common depth) and GIF in, BMP out.
// A damaged or unknown file gives no picture; it never crashes or reads past its bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ui/bitmap.h"

namespace alm::ui {

// Recognises the format by its signature (BMP "BM", GIF "GIF87a"/"GIF89a").
std::optional<Bitmap> DecodePicture(std::span<const std::uint8_t> bytes);
std::optional<Bitmap> DecodeBmp(std::span<const std::uint8_t> bytes);
std::optional<Bitmap> DecodeGif(std::span<const std::uint8_t> bytes);

// A 24-bit bottom-up BMP file with a BITMAPINFOHEADER; transparent pixels are written as their colour.
std::vector<std::uint8_t> EncodeBmp24(const Bitmap& bitmap);

}  // namespace alm::ui
