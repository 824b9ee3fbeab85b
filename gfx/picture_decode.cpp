#include "gfx/picture_decode.h"

#include <algorithm>

#include "gfx/bmp_reader.h"
#include "gfx/byte_reader.h"
#include "gfx/gif_reader.h"

namespace alm::gfx {

std::optional<Bitmap> DecodePicture(std::span<const std::uint8_t> bytes) {
  if (StartsWith(bytes, "BM")) return DecodeBmp(bytes);
  if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) return DecodeGif(bytes);
  return std::nullopt;
}

bool PictureSurelyDecodes(std::span<const std::uint8_t> bytes) { return BmpSurelyDecodes(bytes); }

static_assert(kPictureHeadSize >= kBmpHeadSize);

bool PictureHeadSurelyDecodes(std::span<const std::uint8_t> head, std::uint64_t fileSize) {
  return BmpHeadSurelyDecodes(head.first(std::min(head.size(), kBmpHeadSize)), fileSize);
}

}  // namespace alm::gfx
