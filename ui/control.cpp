#include "ui/control.h"

#include <cmath>

#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/ui_context.h"

namespace alm::ui {
namespace {

const gfx::Font kNoFont{};

bool KindHasFont(ControlKind kind) {
  return kind != ControlKind::Image && kind != ControlKind::Timer && kind != ControlKind::Frame;
}

}  // namespace

Control::Control(Form& form, std::string name, ControlKind kind, PictureBox* container)
    : form_(form), name_(std::move(name)), kind_(kind), container_(container) {
  if (KindHasFont(kind)) font_ = gfx::Font{};
}

void Control::setLeft(double v) {
  left_ = v;
  notify(Change::Geometry);
}

void Control::setTop(double v) {
  top_ = v;
  notify(Change::Geometry);
}

void Control::setWidth(double v) {
  width_ = v;
  notify(Change::Geometry);
}

void Control::setHeight(double v) {
  height_ = v;
  notify(Change::Geometry);
}

void Control::setBounds(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  setWidth(width);
  setHeight(height);
}

void Control::move(double left, double top) {
  left_ = left;
  top_ = top;
  notify(Change::Geometry);
}

void Control::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  notify(Change::Visible);
}

void Control::setEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  notify(Change::Enabled);
}

const gfx::Font& Control::font() const { return font_ ? *font_ : kNoFont; }

void Control::setFont(const gfx::Font& font) {
  if (!font_) return;
  font_ = font;
  notify(Change::Style);
}

void Control::setFontSize(double points) {
  if (!font_) return;
  font_->size = points;
  notify(Change::Style);
}

void Control::setForeColor(gfx::Color c) {
  foreColor_ = c;
  notify(Change::Style);
}

void Control::setBackColor(gfx::Color c) {
  backColor_ = c;
  notify(Change::Style);
}

void Control::setTransparent(bool t) {
  transparent_ = t;
  notify(Change::Style);
}

double Control::containerPixelsPerUnitX() const {
  return container_ ? container_->pixelsPerUnitX() : form_.pixelsPerUnit();
}

double Control::containerPixelsPerUnitY() const {
  return container_ ? container_->pixelsPerUnitY() : form_.pixelsPerUnit();
}

gfx::PixelRect Control::pixelRect() const {
  double originX = 0;
  double originY = 0;
  double scaleLeft = 0;
  double scaleTop = 0;
  if (container_) {
    gfx::PixelRect outer = container_->pixelRect();
    originX = outer.left;
    originY = outer.top;
    scaleLeft = container_->scaleLeft();
    scaleTop = container_->scaleTop();
  }
  const double sx = containerPixelsPerUnitX();
  const double sy = containerPixelsPerUnitY();
  gfx::PixelRect r;
  // A control may lie partly left of or above its container (the map's aircraft icon at an edge):
  // rounding must go down there too, not toward zero.
  r.left = static_cast<int>(std::floor(originX + (left_ - scaleLeft) * sx + 0.5));
  r.top = static_cast<int>(std::floor(originY + (top_ - scaleTop) * sy + 0.5));
  r.width = static_cast<int>(width_ * sx + 0.5);
  r.height = static_cast<int>(height_ * sy + 0.5);
  return r;
}

double Control::mouseUnitsPerPixelX() const { return 1.0 / containerPixelsPerUnitX(); }
double Control::mouseUnitsPerPixelY() const { return 1.0 / containerPixelsPerUnitY(); }

void Control::setFocus() {
  form_.focusChanged(this);
  form_.ui().host().setFocus(*this);
}

bool Control::hasFocus() const { return form_.focused() == this; }

void Control::refresh() { form_.ui().host().refresh(*this); }

void Control::notify(Change what) { form_.ui().host().controlChanged(*this, what); }

void Control::raiseClick() {
  if (onClick) onClick();
}

void Control::raiseDblClick() {
  if (onDblClick) onDblClick();
}

void Control::raiseChange() {
  if (onChange) onChange();
}

void Control::raiseGotFocus() {
  if (onGotFocus) onGotFocus();
}

void Control::raiseLostFocus() {
  if (onLostFocus) onLostFocus();
}

void Control::raiseMouseDown(MouseEvent e) {
  if (onMouseDown) onMouseDown(e);
}

void Control::raiseMouseMove(MouseEvent e) {
  if (onMouseMove) onMouseMove(e);
}

void Control::raiseMouseUp(MouseEvent e) {
  if (onMouseUp) onMouseUp(e);
}

int Control::raiseKeyDown(KeyEvent e) {
  if (onKeyDown) onKeyDown(e);
  return e.keyCode;
}

int Control::raiseKeyPress(KeyPressEvent e) {
  if (onKeyPress) onKeyPress(e);
  return e.keyAscii;
}

}  // namespace alm::ui
