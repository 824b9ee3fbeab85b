#include "ui/form.h"

#include <cmath>

#include "ui/ui_context.h"

namespace alm::ui {

Form::Form(UiContext& ui, std::string name) : ui_(ui), name_(std::move(name)) {}

Form::~Form() {
  if (loaded_) ui_.host().formUnloaded(*this);
  ui_.forgetForm(*this);
}

std::vector<Control*> Form::controls() const {
  std::vector<Control*> all;
  all.reserve(controls_.size());
  for (const auto& c : controls_) all.push_back(c.get());
  return all;
}

Control* Form::find(const std::string& name) const {
  for (const auto& c : controls_) {
    if (c->name() == name) return c.get();
  }
  return nullptr;
}

void Form::setWidth(double v) {
  width_ = v;
  ui_.host().formChanged(*this, Change::Geometry);
}

void Form::setHeight(double v) {
  height_ = v;
  ui_.host().formChanged(*this, Change::Geometry);
}

void Form::move(double left, double top) {
  left_ = left;
  top_ = top;
  positioned_ = true;
  ui_.host().formChanged(*this, Change::Geometry);
}

double Form::pixelsPerTwip() const { return ui_.screenDpi() / 1440.0; }
double Form::pixelsPerUnit() const { return scaleMode_ == ScaleMode::Pixel ? 1.0 : pixelsPerTwip(); }
int Form::pixelWidth() const { return static_cast<int>(std::lround(width_ * pixelsPerTwip())); }
int Form::pixelHeight() const { return static_cast<int>(std::lround(height_ * pixelsPerTwip())); }

void Form::setCaption(std::string c) {
  caption_ = std::move(c);
  ui_.host().formChanged(*this, Change::Caption);
}

void Form::setMousePointer(MousePointer p) {
  if (p == mousePointer_) return;
  mousePointer_ = p;
  ui_.host().formChanged(*this, Change::Pointer);
}

void Form::load() {
  if (loaded_) return;
  loaded_ = true;
  if (onLoad) onLoad();
}

void Form::unload() {
  if (!loaded_) return;
  if (visible_) hide();
  if (onUnload) onUnload();
  loaded_ = false;
  focused_ = nullptr;
  ui_.host().formUnloaded(*this);
  ui_.forgetForm(*this);
}

void Form::show(Form* owner) {
  load();
  if (!loaded_) return;
  if (owner) owner_ = owner;
  const bool wasVisible = visible_;
  visible_ = true;
  minimized_ = false;
  if (!wasVisible) {
    // What the window shows is read before it goes on screen, on every host alike.
    for (const auto& c : controls_) {
      if (c->visible()) c->readHeldFile();
    }
    ui_.host().formShown(*this);
  }
  ui_.activate(*this);
}

void Form::showModal(Form* owner) {
  show(owner);
  if (!visible_) return;
  modal_ = true;
  ui_.host().runModal(*this);
  modal_ = false;
}

void Form::hide() {
  if (!visible_) return;
  visible_ = false;
  ui_.host().formHidden(*this);
  ui_.forgetForm(*this);
}

void Form::prepare() {
  if (loaded_) ui_.host().prepare(*this);
}

void Form::minimize() {
  minimized_ = true;
  ui_.host().formChanged(*this, Change::Minimized);
}

void Form::bringToFront() { ui_.host().bringToFront(*this); }

void Form::activated() {
  if (visible_) ui_.activate(*this);
}

void Form::focusChanged(Control* control) {
  if (control == focused_) return;
  Control* previous = focused_;
  focused_ = control;
  if (previous) previous->raiseLostFocus();
  if (control) control->raiseGotFocus();
}

}  // namespace alm::ui
