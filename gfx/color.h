// A 24-bit colour as the windows and drawing code use it.
#pragma once

#include <cstdint>

namespace alm::gfx {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return Color{r, g, b}; }

inline constexpr Color kBlack = Rgb(0, 0, 0);
inline constexpr Color kWhite = Rgb(255, 255, 255);
inline constexpr Color kLightGrey = Rgb(0xC0, 0xC0, 0xC0);
// The light cyan of the program's list and label texts.
inline constexpr Color kLightCyan = Rgb(128, 255, 255);

}  // namespace alm::gfx
