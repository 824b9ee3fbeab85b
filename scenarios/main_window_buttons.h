// The main window's picture buttons, in painting order, with their picture bases.
#pragma once

#include <cstddef>

#include "common/picture_buttons.h"

namespace alm::scenarios {

// Indices into the family, named after the button's control without "PIC".
namespace form1_buttons {
enum : std::size_t { selflt, selwx, modscn, newscn, quickflt, settings, cancel1, help1, fly };
}

inline constexpr common::ButtonSpec kForm1Buttons[] = {
    {"selfltPIC", "selflt"},     {"selwxPIC", "selwx"},       {"modscnPIC", "modscn"},
    {"newscnPIC", "newscn"},     {"quickfltPIC", "quickflt"}, {"settingsPIC", "settings"},
    {"cancel1PIC", "cancel1"},   {"help1PIC", "help1"},       {"flyPIC", "fly"},
};

}  // namespace alm::scenarios
