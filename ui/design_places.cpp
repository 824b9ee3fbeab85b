#include "ui/design_places.h"

#include <stdexcept>
#include <string>

#include "ui/control.h"
#include "ui/form.h"

namespace alm::ui {
namespace {

void Place(Control& c, const DesignPlace& p) {
  const Form& form = c.form();
  if (!c.container() && form.scaleMode() == ScaleMode::Pixel) {
    c.setBounds(form.fromTwips(p.left), form.fromTwips(p.top), form.fromTwips(p.width), form.fromTwips(p.height));
  } else {
    c.setBounds(p.left, p.top, p.width, p.height);
  }
}

}  // namespace

void PlaceControls(Form& form, std::span<const DesignPlace> table) {
  for (const DesignPlace& p : table) {
    Control* c = form.find(std::string(p.name));
    if (!c) throw std::out_of_range("the window " + form.name() + " has no control " + std::string(p.name));
    Place(*c, p);
  }
}

}  // namespace alm::ui
