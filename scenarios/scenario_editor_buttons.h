// The scenario editor's picture buttons, in painting order, with their picture bases.
#pragma once

#include <cstddef>

#include "common/picture_buttons.h"

namespace alm::scenarios {

// Indices into the family, named after the button's control without "PIC".
namespace form3_buttons {
enum : std::size_t { ok3, help3, cancel3, selpic, selclip, selflt1, selwx1 };
}

inline constexpr common::ButtonSpec kForm3Buttons[] = {
    {"ok3PIC", "popok"},
    {"help3PIC", "help1"},
    {"cancel3PIC", "cancel1"},
    {"selpicPIC", "selpic", false},
    {"selclipPIC", "selclip", false},
    {"selflt1PIC", "selflt"},
    {"selwx1PIC", "selwx"},
};

}  // namespace alm::scenarios
