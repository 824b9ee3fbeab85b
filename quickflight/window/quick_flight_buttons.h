// The quick-flight window's picture buttons, in painting order, with their picture bases.
#pragma once

#include <cstddef>

#include "common/picture_buttons.h"

namespace alm::quickflight {

// Indices into the family, named after the button's control without "PIC".
namespace alm4_buttons {
enum : std::size_t { ZoomIn, ZoomOut, Set, Cancel, Help, Ok, selacft };
}

inline constexpr common::ButtonSpec kAlm4Buttons[] = {
    {"ZoomInPIC", "zoom_in"}, {"ZoomOutPIC", "zoom_out"}, {"SetPIC", "set"}, {"CancelPIC", "x"},
    {"HelpPIC", "help"},      {"OkPIC", "ok"},            {"selacftPIC", "selacft"},
};

}  // namespace alm::quickflight
