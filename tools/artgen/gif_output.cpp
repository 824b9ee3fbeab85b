#include "tools/artgen/gif_output.h"

#include <optional>

#include "tools/artgen/file_bytes.h"
#include "tools/artgen/gif_encoder.h"
#include "tools/artgen/indexed_colours.h"
#include "gfx/picture_decode.h"

namespace alm::artgen {
namespace {

// Equal where both are seen; a see-through pixel only needs to be see-through in both.
bool SameLook(gfx::Pixel a, gfx::Pixel b) {
  if (a.a != b.a) return false;
  return a.a == 0 || (a.r == b.r && a.g == b.g && a.b == b.b);
}

std::string FirstDifference(const gfx::Bitmap& back, const gfx::Bitmap& meant) {
  for (int y = 0; y < meant.height(); ++y) {
    for (int x = 0; x < meant.width(); ++x) {
      if (!SameLook(back.at(x, y), meant.at(x, y))) {
        return "decodes otherwise than drawn at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return {};
}

}  // namespace

std::string WriteGifPicture(const std::filesystem::path& folder, const std::string& file, const gfx::Bitmap& picture) {
  const std::filesystem::path path = folder / file;
  const IndexedPicture indexed = ToIndexed(picture);
  const gfx::Bitmap meant = FromIndexed(indexed);
  const Bytes bytes = EncodeGif89a(indexed);
  if (!WriteWhenChanged(folder, file, bytes)) return "cannot write " + path.string();
  const std::optional<gfx::Bitmap> back = gfx::DecodePicture(ReadFileBytes(path));
  if (!back) return path.string() + " does not decode as a GIF";
  if (back->width() != meant.width() || back->height() != meant.height()) {
    return path.string() + " decodes as " + std::to_string(back->width()) + "x" + std::to_string(back->height());
  }
  const std::string difference = FirstDifference(*back, meant);
  return difference.empty() ? difference : path.string() + " " + difference;
}

}  // namespace alm::artgen
