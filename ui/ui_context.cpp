/*
 * Tracks the active form, the screen resolution and unloaded forms, which stay alive until
 * collectRetired destroys them.
 */
#include "ui/ui_context.h"

#include "ui/form.h"

namespace alm::ui {

namespace {
constexpr int kStandardDpi = 96;
}

// Goes through setScreenDpi so a zero or negative resolution becomes 96.
UiContext::UiContext(NativeHost& host, int screenDpi) : host_(host), screenDpi_(kStandardDpi) {
  setScreenDpi(screenDpi);
}

void UiContext::setScreenDpi(int dpi) { screenDpi_ = dpi > 0 ? dpi : kStandardDpi; }

void UiContext::activate(Form& form) {
  // Activating the already active form raises no second onActivate.
  if (active_ == &form) return;
  active_ = &form;
  if (form.onActivate) form.onActivate();
}

void UiContext::forgetForm(Form& form) {
  if (active_ == &form) active_ = nullptr;
}

void UiContext::retire(std::unique_ptr<Form> form) { retired_.push_back(std::move(form)); }

void UiContext::collectRetired() { retired_.clear(); }

}  // namespace alm::ui
