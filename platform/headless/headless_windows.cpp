#include "platform/headless/headless_windows.h"

#include <algorithm>

#include "platform/headless/headless_paths.h"

namespace alm::headless {
namespace {

// Window handles are even numbers, 4 apart, as the real ones are.
constexpr platform::WindowHandle kHandleStep = 4;

}  // namespace

void HeadlessWindows::formShown(ui::Form& form) {
  formHidden(form);
  zOrder_.push_back(&form);
}

void HeadlessWindows::formHidden(const ui::Form& form) {
  std::erase(zOrder_, &form);
}

void HeadlessWindows::formUnloaded(const ui::Form& form) {
  formHidden(form);
  forgetControlsOf(form);
}

void HeadlessWindows::toFront(ui::Form& form) {
  if (isShown(form)) formShown(form);
}

ui::Form* HeadlessWindows::frontForm() const { return zOrder_.empty() ? nullptr : zOrder_.back(); }

bool HeadlessWindows::isShown(const ui::Form& form) const {
  return std::find(zOrder_.begin(), zOrder_.end(), &form) != zOrder_.end();
}

int HeadlessWindows::refreshCount(const ui::Control& control) const {
  auto it = refreshCounts_.find(&control);
  return it == refreshCounts_.end() ? 0 : it->second;
}

void HeadlessWindows::forgetControlsOf(const ui::Form& form) {
  for (const ui::Control* control : form.controls()) refreshCounts_.erase(control);
  if (focused_ && &focused_->form() == &form) focused_ = nullptr;
}

platform::WindowHandle HeadlessWindows::addForeign(std::string className) {
  const platform::WindowHandle handle = nextHandle_;
  nextHandle_ += kHandleStep;
  foreign_[handle] = std::move(className);
  return handle;
}

void HeadlessWindows::removeForeign(platform::WindowHandle window) {
  foreign_.erase(window);
  if (foreground_ == window) foreground_ = 0;
}

platform::WindowHandle HeadlessWindows::findByClass(const std::string& className) const {
  for (const auto& [handle, name] : foreign_) {
    if (EqualsIgnoringCase(name, className)) return handle;
  }
  return 0;
}

void HeadlessWindows::forgetForms() {
  zOrder_.clear();
  focused_ = nullptr;
  refreshCounts_.clear();
  modal_.clear();
}

}  // namespace alm::headless
