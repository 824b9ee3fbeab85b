#include "tools/artgen/picture_output.h"

#include <optional>

#include "gfx/bmp_reader.h"
#include "gfx/bmp_writer.h"
#include "tools/artgen/file_bytes.h"

namespace alm::artgen {
namespace {

bool SameColors(const gfx::Bitmap& a, const gfx::Bitmap& b) {
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const gfx::Pixel p = a.at(x, y);
      const gfx::Pixel q = b.at(x, y);
      if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
    }
  }
  return true;
}

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

std::string WritePicture(const std::filesystem::path& folder, const std::string& file, const gfx::Bitmap& picture) {
  const std::filesystem::path path = folder / file;
  const Bytes bytes = gfx::EncodeBmp24(picture);
  if (!WriteWhenChanged(folder, file, bytes)) return "cannot write " + path.string();
  const std::optional<gfx::Bitmap> back = gfx::DecodeBmp(ReadFileBytes(path));
  if (!back) return path.string() + " does not decode as a BMP";
  if (back->width() != picture.width() || back->height() != picture.height()) {
    return path.string() + " decodes as " + SizeText(back->width(), back->height()) + ", not " +
           SizeText(picture.width(), picture.height());
  }
  if (!SameColors(*back, picture)) return path.string() + " decodes with other colours than drawn";
  return {};
}

}  // namespace alm::artgen
