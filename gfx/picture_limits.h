// The largest picture any reader accepts: larger ones are refused before anything is allocated. The
// program's pictures are window backgrounds, buttons and the scenario pictures a user picks; a
// 32-bit program has 2 GB of address space, and a picture is held in several copies while it is
// framed, so each must stay a small part of that.
#pragma once

#include <cstdint>

namespace alm::gfx {

inline constexpr std::uint64_t kMaxPixels = 16ULL * 1024 * 1024;  // 64 MB at 4 bytes a pixel

inline bool AcceptableSize(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 && width <= kMaxPixels && height <= kMaxPixels && width * height <= kMaxPixels;
}

}  // namespace alm::gfx
