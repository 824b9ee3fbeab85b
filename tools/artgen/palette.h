// The colours of the artwork, matched to the windows: black panels, light cyan texts, dark blue
// option areas, white message texts.
#pragma once

#include "gfx/bitmap.h"

namespace alm::artgen::palette {

using gfx::Pixel;

inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};
inline constexpr Pixel kCyan{128, 255, 255, 255};        // the windows' label and list text
inline constexpr Pixel kOptionBlue{0, 0, 146, 255};      // the windows' option areas
inline constexpr Pixel kFrameCyan{0, 150, 170, 255};     // thin frames around panels
inline constexpr Pixel kFrameShade{0, 56, 72, 255};      // the darker line beside a frame
inline constexpr Pixel kCaptionCyan{70, 200, 215, 255};  // captions, quieter than the texts
inline constexpr Pixel kWindowTop{0, 14, 40, 255};       // window backgrounds fade from this...
inline constexpr Pixel kWindowBottom{0, 2, 10, 255};     // ...to near black

// Buttons, per state: enabled, under the pointer, disabled.
inline constexpr Pixel kButtonTop{20, 56, 150, 255};
inline constexpr Pixel kButtonBottom{0, 10, 62, 255};
inline constexpr Pixel kButtonBorder{0, 175, 200, 255};
inline constexpr Pixel kHoverTop{34, 110, 210, 255};
inline constexpr Pixel kHoverBottom{0, 30, 118, 255};
inline constexpr Pixel kHoverBorder{150, 255, 255, 255};
inline constexpr Pixel kHoverText{235, 255, 255, 255};
inline constexpr Pixel kDisabledTop{46, 50, 60, 255};
inline constexpr Pixel kDisabledBottom{20, 22, 28, 255};
inline constexpr Pixel kDisabledBorder{74, 82, 92, 255};
inline constexpr Pixel kDisabledText{112, 120, 128, 255};

// Sky and clouds of the placeholder picture and the splash.
inline constexpr Pixel kSkyHigh{16, 64, 150, 255};
inline constexpr Pixel kSkyLow{120, 180, 230, 255};
inline constexpr Pixel kNightHigh{2, 6, 24, 255};
inline constexpr Pixel kNightLow{24, 66, 110, 255};
inline constexpr Pixel kCloudLit{255, 255, 255, 255};
inline constexpr Pixel kCloudShade{150, 165, 190, 255};

// The message marks.
inline constexpr Pixel kInfoLight{70, 160, 255, 255};
inline constexpr Pixel kInfoDark{0, 40, 160, 255};
inline constexpr Pixel kWarnLight{255, 220, 70, 255};
inline constexpr Pixel kWarnDark{235, 140, 0, 255};
inline constexpr Pixel kQuestionLight{60, 220, 220, 255};
inline constexpr Pixel kQuestionDark{0, 100, 140, 255};

}  // namespace alm::artgen::palette
