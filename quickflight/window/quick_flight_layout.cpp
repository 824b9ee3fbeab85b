#include "quickflight/window/quick_flight_layout.h"

#include <stdexcept>
#include <string>

namespace alm::quickflight {

const ControlDesign& DesignOf(std::string_view name) {
  for (const ControlDesign& d : kAlm4Controls) {
    if (d.name == name) return d;
  }
  throw std::out_of_range("the quick-flight window has no control " + std::string(name));
}

}  // namespace alm::quickflight
