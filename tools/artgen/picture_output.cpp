#include "tools/artgen/picture_output.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "gfx/bmp_reader.h"
#include "gfx/bmp_writer.h"

namespace alm::artgen {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteBytes(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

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
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (ReadBytes(path) != bytes && !WriteBytes(path, bytes)) return "cannot write " + path.string();
  const std::optional<gfx::Bitmap> back = gfx::DecodeBmp(ReadBytes(path));
  if (!back) return path.string() + " does not decode as a BMP";
  if (back->width() != picture.width() || back->height() != picture.height()) {
    return path.string() + " decodes as " + SizeText(back->width(), back->height()) + ", not " +
           SizeText(picture.width(), picture.height());
  }
  if (!SameColors(*back, picture)) return path.string() + " decodes with other colours than drawn";
  return {};
}

}  // namespace alm::artgen
