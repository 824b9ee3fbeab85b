// The layout of the built-in glyph atlas: tools/fontgen writes it, gfx/text.cpp reads it.
#pragma once

#include <cstdint>

namespace alm::glyphs {

// Windows-1252 characters from the space up; the control characters below it have no glyphs.
inline constexpr int kFirstChar = 32;
inline constexpr int kLastChar = 255;
inline constexpr int kCharCount = kLastChar - kFirstChar + 1;
inline constexpr int kMinPixelSize = 6;
inline constexpr int kMaxPixelSize = 32;
inline constexpr int kSizeCount = kMaxPixelSize - kMinPixelSize + 1;

enum FaceIndex { kRegular = 0, kBold = 1, kFaceCount = 2 };

// One glyph's 8-bit coverage (width x height bytes, top row first, at offset in kCoverage), placed
// left pixels right of the pen and top pixels above the baseline.
struct Glyph {
  std::uint32_t offset;
  std::uint8_t width;
  std::uint8_t height;
  std::int8_t left;
  std::int8_t top;
  std::uint8_t advance;
};

// One face at one pixel size: ascent above and descent below the baseline make the line height.
struct Strike {
  std::int16_t ascent;
  std::int16_t descent;
  const Glyph* glyphs;  // kCharCount entries, from kFirstChar
};

extern const Strike kStrikes[kFaceCount][kSizeCount];
extern const std::uint8_t kCoverage[];

}  // namespace alm::glyphs
