// What every form of one program instance shares: the host that mirrors them, the screen's
// resolution for unit conversion, and which form is active.
#pragma once

#include <memory>
#include <vector>

#include "ui/native_host.h"

namespace alm::ui {

class Form;

class UiContext {
 public:
  explicit UiContext(NativeHost& host, int screenDpi = 96);

  NativeHost& host() const { return host_; }
  // The resolution that converts twips to pixels; a screen that reports nothing counts as 96.
  int screenDpi() const { return screenDpi_; }
  void setScreenDpi(int dpi);
  double twipsPerPixel() const { return 1440.0 / screenDpi_; }

  Form* activeForm() const { return active_; }
  // Raises Activate when the form is not already the active one.
  void activate(Form& form);
  void forgetForm(Form& form);

  // A form unloaded from inside one of its own handlers is kept until the handler has returned.
  void retire(std::unique_ptr<Form> form);
  void collectRetired();

 private:
  NativeHost& host_;
  int screenDpi_;
  Form* active_ = nullptr;
  std::vector<std::unique_ptr<Form>> retired_;
};

// Holds one window of the program: created and loaded at the first touch, discarded at unload.
template <class T, class Owner>
class FormSlot {
 public:
  explicit FormSlot(Owner& owner) : owner_(owner) {}
  T& get() {
    if (!form_) {
      form_ = std::make_unique<T>(owner_);
      form_->load();
    }
    return *form_;
  }
  bool loaded() const { return form_ != nullptr; }
  void unload() {
    if (!form_) return;
    form_->unload();
    UiContext& ui = form_->ui();
    ui.retire(std::move(form_));
  }

 private:
  Owner& owner_;
  std::unique_ptr<T> form_;
};

}  // namespace alm::ui
