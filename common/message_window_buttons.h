// The message window's picture buttons, in painting order, with their picture bases.
#pragma once

#include <cstddef>

#include "common/picture_buttons.h"

namespace alm::common {

// Indices into the family, named after the button's control without "PIC".
namespace form6_buttons {
enum : std::size_t { MsgCancel, MsgOK };
}

inline constexpr ButtonSpec kForm6Buttons[] = {
    {"MsgCancelPIC", "cancel1"},
    {"MsgOKPIC", "popok"},
};

}  // namespace alm::common
