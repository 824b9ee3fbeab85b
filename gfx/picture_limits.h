// The largest picture any reader accepts: larger ones are refused before anything is allocated. The
// program's pictures are window backgrounds, buttons and the scenario pictures a user picks; a
// 32-bit program has 2 GB of address space, and a picture is held in several copies while it is
// framed, so each must stay a small part of that.
#pragma once

#include <cstdint>

namespace alm::gfx {

inline constexpr std::uint64_t kMaxPixels = 16ULL * 1024 * 1024;  // 64 MB at 4 bytes a pixel

// Run-length and LZW data can leave pixels out (skips, or a GIF frame smaller than its screen), but
// a picture that is nearly all holes is no picture of this program's: an ordinary writer's data holds
// at most about 128 pixels a byte, so this many refuses a few bytes that claim millions of pixels
// before the picture is allocated.
inline constexpr std::uint64_t kMaxPixelsPerDataByte = 2048;

inline bool AcceptableSize(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 && width <= kMaxPixels && height <= kMaxPixels && width * height <= kMaxPixels;
}

// Whether data of this many bytes may stand for a picture of this many pixels, holes included.
inline bool DataCanCover(std::uint64_t dataBytes, std::uint64_t pixels) {
  return pixels <= dataBytes * kMaxPixelsPerDataByte;
}

}  // namespace alm::gfx
