// The largest picture any reader accepts: larger ones are refused before anything is allocated.
#pragma once

#include <cstdint>

namespace alm::gfx {

inline constexpr std::uint64_t kMaxPixels = 64ULL * 1024 * 1024;

inline bool AcceptableSize(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 && width <= kMaxPixels && height <= kMaxPixels && width * height <= kMaxPixels;
}

}  // namespace alm::gfx
