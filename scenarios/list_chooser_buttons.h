// The list chooser's picture buttons, in painting order, with their picture bases.
#pragma once

#include <cstddef>

#include "common/picture_buttons.h"

namespace alm::scenarios {

// Indices into the family, named after the button's control without "PIC".
namespace form2_buttons {
enum : std::size_t { ok2, help2, cancel2 };
}

inline constexpr common::ButtonSpec kForm2Buttons[] = {
    {"ok2PIC", "popok"},
    {"help2PIC", "help1"},
    {"cancel2PIC", "cancel1"},
};

}  // namespace alm::scenarios
