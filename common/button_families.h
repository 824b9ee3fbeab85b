// The six windows' families of picture buttons, in painting order, with their picture bases.
#pragma once

#include <cstddef>
#include <string>

#include "common/picture_buttons.h"

namespace alm::common {

// Indices into each family, named after the button's control without "PIC".
namespace form1_buttons {
enum : std::size_t { selflt, selwx, modscn, newscn, quickflt, settings, cancel1, help1, fly };
}
namespace form2_buttons {
enum : std::size_t { ok2, help2, cancel2 };
}
namespace form3_buttons {
enum : std::size_t { ok3, help3, cancel3, selpic, selclip, selflt1, selwx1 };
}
namespace form5_buttons {
enum : std::size_t { ok4, help4, cancel4, chngdir, puf1, puf2, puf3, puf2000, reg1, reg2, reg3, reg2000 };
}
namespace form6_buttons {
enum : std::size_t { MsgCancel, MsgOK };
}
namespace alm4_buttons {
enum : std::size_t { ZoomIn, ZoomOut, Set, Cancel, Help, Ok, selacft };
}

struct ButtonFamilies {
  explicit ButtonFamilies(const std::string& programFolder);
  ButtonFamily form1Buttons;
  ButtonFamily form2Buttons;
  ButtonFamily form3Buttons;
  ButtonFamily form5Buttons;
  ButtonFamily form6Buttons;
  ButtonFamily alm4Buttons;
};

}  // namespace alm::common
