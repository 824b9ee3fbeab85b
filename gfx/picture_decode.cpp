#include "gfx/picture_decode.h"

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

}  // namespace alm::gfx
