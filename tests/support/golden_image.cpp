#include "support/golden_image.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "gfx/canvas.h"

namespace alm::testing {
namespace {

constexpr char kUpdateVariable[] = "ALM_UPDATE_GOLDENS";
constexpr int kChannels = 3;

bool Updating() {
  const char* value = std::getenv(kUpdateVariable);
  return value != nullptr && std::string(value) == "1";
}

// Goldens keep red, green and blue; the drawings compared are opaque.
bool WritePng(const gfx::Bitmap& picture, const std::string& path) {
  std::vector<png_byte> rgb;
  rgb.reserve(picture.pixels().size() * kChannels);
  for (const gfx::Pixel& p : picture.pixels()) rgb.insert(rgb.end(), {p.r, p.g, p.b});
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width());
  image.height = static_cast<png_uint_32>(picture.height());
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

std::optional<gfx::Bitmap> ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  gfx::Bitmap picture(static_cast<int>(image.width), static_cast<int>(image.height));
  for (std::size_t i = 0; i < picture.pixels().size(); ++i) {
    picture.pixels()[i] = gfx::Pixel{rgb[i * kChannels], rgb[i * kChannels + 1], rgb[i * kChannels + 2], 255};
  }
  return picture;
}

bool Near(const gfx::Pixel& a, const gfx::Pixel& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string WriteActual(const gfx::Bitmap& picture, const std::string& goldenPath) {
  const std::filesystem::path actual =
      std::filesystem::path(::testing::TempDir()) /
      (std::filesystem::path(goldenPath).stem().string() + "-actual.png");
  return WritePng(picture, actual.string()) ? actual.string() : std::string("(not written)");
}

}  // namespace

::testing::AssertionResult MatchesGolden(const gfx::Bitmap& picture, const std::string& goldenPath,
                                         GoldenTolerance tolerance) {
  if (Updating()) {
    if (!WritePng(picture, goldenPath)) return ::testing::AssertionFailure() << "cannot write " << goldenPath;
    return ::testing::AssertionSuccess() << "wrote " << goldenPath;
  }
  const std::optional<gfx::Bitmap> golden = ReadPng(goldenPath);
  if (!golden) {
    return ::testing::AssertionFailure() << "no golden picture " << goldenPath << " (set " << kUpdateVariable
                                         << "=1 to write it); the picture is " << WriteActual(picture, goldenPath);
  }
  if (golden->width() != picture.width() || golden->height() != picture.height()) {
    return ::testing::AssertionFailure() << goldenPath << " is " << golden->width() << " x " << golden->height()
                                         << ", the picture " << picture.width() << " x " << picture.height();
  }
  int differing = 0;
  for (std::size_t i = 0; i < picture.pixels().size(); ++i) {
    if (!Near(picture.pixels()[i], golden->pixels()[i], tolerance.perChannel)) ++differing;
  }
  if (differing > tolerance.maxDifferingPixels) {
    return ::testing::AssertionFailure() << differing << " pixels differ from " << goldenPath << " (at most "
                                         << tolerance.maxDifferingPixels << " may); the picture is "
                                         << WriteActual(picture, goldenPath);
  }
  return ::testing::AssertionSuccess();
}

gfx::Bitmap Cropped(const gfx::Bitmap& picture, int left, int top, int width, int height) {
  const int w = std::clamp(width, 0, std::max(picture.width() - left, 0));
  const int h = std::clamp(height, 0, std::max(picture.height() - top, 0));
  gfx::Bitmap part(w, h);
  gfx::CopyRect(picture, left, top, w, h, part, 0, 0);
  return part;
}

}  // namespace alm::testing
