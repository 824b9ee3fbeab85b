#include "common/picture_files.h"

#include <limits>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "gfx/picture_decode.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::common {
namespace {

// The picture of at most the bytes the file had when its start was read: a file that grew since is
// cut there, one that shrank gives what it has, and a control's later read never fails for want of
// memory. The bytes are decoded where the system shows them: none is copied for a picture that is
// decoded at once.
std::optional<gfx::Bitmap> DecodeAtMost(platform::Platform& platform, const std::string& path, std::size_t size) {
  std::optional<gfx::Bitmap> picture;
  try {
    platform.viewFile(path, size, [&picture](std::span<const std::uint8_t> bytes) { picture = gfx::DecodePicture(bytes); });
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  return picture;
}

// A window not shown yet only holds its pictures, and some are never shown: whether a file is there
// and decodes its start tells, and the rest is read once the picture is needed. A file that might
// not decode is read whole at once, as is one that its start holds whole, and every file of a
// window on screen; nothing when unreadable.
using LookedAt = std::variant<std::vector<std::uint8_t>, ui::PictureFile>;

static_assert(kFirstLookBytes >= gfx::kPictureHeadSize);

std::optional<LookedAt> ReadWhole(platform::Platform& platform, const std::string& path) {
  auto bytes = platform.readFile(path);
  if (!bytes) return std::nullopt;
  return LookedAt{std::move(*bytes)};
}

std::optional<LookedAt> LookAtPictureFile(platform::Platform& platform, const ui::Control& control,
                                          const std::string& path) {
  if (control.form().isVisible()) return ReadWhole(platform, path);
  std::vector<std::uint8_t> start(kFirstLookBytes);
  const std::optional<platform::FileHead> head = platform.readFileHead(path, start);
  if (!head) return std::nullopt;
  const std::span<const std::uint8_t> read(start.data(), head->length);
  if (head->length == head->fileSize) return LookedAt{std::vector<std::uint8_t>(read.begin(), read.end())};
  if (!gfx::PictureHeadSurelyDecodes(read, head->fileSize) ||
      head->fileSize > std::numeric_limits<std::size_t>::max()) {
    return ReadWhole(platform, path);
  }
  const auto size = static_cast<std::size_t>(head->fileSize);
  return LookedAt{ui::PictureFile{path, [&platform, path, size] { return DecodeAtMost(platform, path, size); }}};
}

bool PutPictureIntoBox(ui::PictureBox& box, std::vector<std::uint8_t> bytes) {
  // Most windows load long before they are shown, some never are: their pictures wait as bytes.
  if (gfx::PictureSurelyDecodes(bytes)) {
    box.setPictureToDecode(std::move(bytes));
    return true;
  }
  auto picture = gfx::DecodePicture(bytes);
  if (!picture) return false;
  box.setPicture(std::move(*picture));
  return true;
}

}  // namespace

std::optional<gfx::Bitmap> LoadPictureFile(platform::Platform& platform, const std::string& path) {
  auto bytes = platform.readFile(path);
  if (!bytes) return std::nullopt;
  return gfx::DecodePicture(*bytes);
}

bool LoadPictureIntoBox(platform::Platform& platform, ui::PictureBox& box, const std::string& path) {
  std::optional<LookedAt> found = LookAtPictureFile(platform, box, path);
  if (!found) return false;
  if (auto* file = std::get_if<ui::PictureFile>(&*found)) {
    box.setPictureFile(std::move(*file));
    return true;
  }
  return PutPictureIntoBox(box, std::move(std::get<std::vector<std::uint8_t>>(*found)));
}

bool LoadPictureIntoImage(platform::Platform& platform, ui::Image& image, const std::string& path) {
  std::optional<LookedAt> found = LookAtPictureFile(platform, image, path);
  if (!found) return false;
  if (auto* file = std::get_if<ui::PictureFile>(&*found)) {
    image.setPictureFile(std::move(*file));
    return true;
  }
  std::optional<gfx::Bitmap> picture = gfx::DecodePicture(std::get<std::vector<std::uint8_t>>(*found));
  if (!picture) return false;
  image.setPicture(std::make_shared<const gfx::Bitmap>(std::move(*picture)));
  return true;
}

}  // namespace alm::common
