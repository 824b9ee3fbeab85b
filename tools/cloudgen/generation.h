// The three jobs of the generator, each writing one folder under the output root.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "gfx/bitmap.h"

namespace alm::cloudgen {

// Every texture painted so far, by its file name without .bmp (CLD3_2 for a set, CLD3 for stock),
// so the button previews use exactly the pictures that were written.
using TextureShelf = std::map<std::string, gfx::Bitmap>;

// Clouds/: sets 1 to 3, JET and FOGGY.
bool WriteShippedSets(const std::filesystem::path& folder, TextureShelf& shelf);
// demo-textures/: the simulator's stand-in textures under their own names.
bool WriteStockTextures(const std::filesystem::path& folder, TextureShelf& shelf);
// Images/: the eight set buttons with their three states each; needs both jobs above first.
bool WriteSetButtons(const std::filesystem::path& folder, const TextureShelf& shelf);

}  // namespace alm::cloudgen
