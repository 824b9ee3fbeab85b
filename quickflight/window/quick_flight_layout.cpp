/*
 * Looks up a control's design row in the window's table.
 */
#include "quickflight/window/quick_flight_layout.h"

namespace alm::quickflight {

const ControlDesign& DesignOf(std::string_view name) { return ui::DesignOf(kAlm4Controls, name); }

}  // namespace alm::quickflight
