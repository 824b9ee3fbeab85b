// The parts of the BMP file layout that its reader and its writer share.
#pragma once

#include <cstddef>
#include <cstdint>

namespace alm::gfx {

inline constexpr std::size_t kBmpFileHeaderSize = 14;
inline constexpr std::uint32_t kBmpInfoHeaderSize = 40;  // BITMAPINFOHEADER
inline constexpr std::uint32_t kBmpUncompressed = 0;     // BI_RGB

}  // namespace alm::gfx
