// Writing a picture as a 24-bit BMP file and proving that it reads back as the picture drawn.
#pragma once

#include <filesystem>
#include <string>

#include "gfx/bitmap.h"

namespace alm::artgen {

// Writes folder/file unless the same bytes are already there (so an unchanged build keeps the time
// stamps), then decodes the file from disk. Returns an empty text on success, else what went wrong.
std::string WritePicture(const std::filesystem::path& folder, const std::string& file, const gfx::Bitmap& picture);

}  // namespace alm::artgen
