// Writing a picture as a GIF file with 1-bit transparency and proving that it reads back, through
// the program's own GIF reader, as the picture meant.
#pragma once

#include <filesystem>
#include <string>

#include "gfx/bitmap.h"

namespace alm::artgen {

// Pixels with alpha below half are written see-through, the others opaque. Writes folder/file unless
// the same bytes are already there, then decodes the file from disk and compares every pixel, its
// transparency included. Returns an empty text on success, else what went wrong.
std::string WriteGifPicture(const std::filesystem::path& folder, const std::string& file, const gfx::Bitmap& picture);

}  // namespace alm::artgen
