// The settings window's picture buttons, in painting order, with their picture bases.
#pragma once

#include <cstddef>

#include "common/picture_buttons.h"

namespace alm::simulator {

// Indices into the family, named after the button's control without "PIC".
namespace form5_buttons {
enum : std::size_t { ok4, help4, cancel4, chngdir, puf1, puf2, puf3, puf2000, reg1, reg2, reg3, reg2000 };
}

inline constexpr common::ButtonSpec kForm5Buttons[] = {
    {"ok4PIC", "popok"},     {"help4PIC", "help1"},   {"cancel4PIC", "cancel1"},
    {"chngdirPIC", "chngdir"}, {"puf1PIC", "puf1"},   {"puf2PIC", "puf2"},
    {"puf3PIC", "puf3"},     {"puf2000PIC", "puf2000"}, {"reg1PIC", "reg1"},
    {"reg2PIC", "reg2"},     {"reg3PIC", "reg3"},     {"reg2000PIC", "reg2000"},
};

}  // namespace alm::simulator
