// Which windows exist and which is in front: the program's shown forms in z-order with focus, modal
// nesting and repaint counts, and the other programs' top-level windows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/control.h"
#include "ui/form.h"

namespace alm::headless {

class HeadlessWindows {
 public:
  // --- The program's forms. Pointers are only compared, never followed after a form is gone.
  void formShown(ui::Form& form);
  void formHidden(const ui::Form& form);
  void formUnloaded(const ui::Form& form);
  void toFront(ui::Form& form);
  ui::Form* frontForm() const;
  bool isShown(const ui::Form& form) const;

  void focused(ui::Control& control) { focused_ = &control; }
  ui::Control* focusedControl() const { return focused_; }

  void refreshed(const ui::Control& control) { ++refreshCounts_[&control]; }
  int refreshCount(const ui::Control& control) const;

  // The modal forms being run, innermost last.
  void enterModal(ui::Form& form) { modal_.push_back(&form); }
  void leaveModal() { modal_.pop_back(); }
  ui::Form* modalForm() const { return modal_.empty() ? nullptr : modal_.back(); }

  // --- Other programs' windows; 0 is the program itself.
  platform::WindowHandle addForeign(std::string className);
  void removeForeign(platform::WindowHandle window);
  bool isForeign(platform::WindowHandle window) const { return foreign_.contains(window); }
  // The earliest added window of the class, without regard to case, as FindWindow matches.
  platform::WindowHandle findByClass(const std::string& className) const;
  void setForeground(platform::WindowHandle window) { foreground_ = window; }
  platform::WindowHandle foreground() const { return foreground_; }

  // Forgets every form of the program (their objects are about to go).
  void forgetForms();

 private:
  void forgetControlsOf(const ui::Form& form);

  std::vector<ui::Form*> zOrder_;  // back to front
  ui::Control* focused_ = nullptr;
  std::map<const ui::Control*, int> refreshCounts_;
  std::vector<ui::Form*> modal_;
  std::map<platform::WindowHandle, std::string> foreign_;
  platform::WindowHandle nextHandle_ = 0x10010;
  platform::WindowHandle foreground_ = 0;
};

}  // namespace alm::headless
