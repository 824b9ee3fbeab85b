// A window's design as one table: the place of each of its controls in twips, by the control's
// name. A window places its controls from its table alone, so each design value lives once.
#pragma once

#include <span>
#include <string_view>

namespace alm::ui {

class Form;

struct DesignPlace {
  std::string_view name;
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// Gives every control of the table its place. The places are in twips; a control directly on a form
// that measures in pixels gets them in pixels, as the platform converts them when the form loads.
// Throws std::out_of_range when the table names a control the form does not have.
void PlaceControls(Form& form, std::span<const DesignPlace> table);

}  // namespace alm::ui
