// The user's input as the real platform delivers it to the controls.
#include <stdexcept>

#include "platform/headless/headless_keys.h"
#include "platform/headless/headless_platform.h"
#include "ui/picture_box.h"

namespace alm::headless {
namespace {

constexpr int kEnterAscii = 13;

// Controls that take the focus when clicked; labels and images never hold it.
bool TakesFocus(ui::ControlKind kind) {
  switch (kind) {
    case ui::ControlKind::TextBox:
    case ui::ControlKind::ListBox:
    case ui::ControlKind::ComboBox:
    case ui::ControlKind::CheckBox:
    case ui::ControlKind::OptionButton:
    case ui::ControlKind::CommandButton:
    case ui::ControlKind::PictureBox:
      return true;
    default:
      return false;
  }
}

bool IsList(ui::ControlKind kind) { return kind == ui::ControlKind::ListBox || kind == ui::ControlKind::ComboBox; }

// A control is on screen when it and every picture box around it are visible on a shown form.
bool OnScreen(const ui::Control& control) {
  for (const ui::Control* c = &control; c; c = c->container()) {
    if (!c->visible()) return false;
  }
  return control.form().isVisible();
}

// A disabled picture box takes its contents' input with it.
bool Enabled(const ui::Control& control) {
  for (const ui::Control* c = &control; c; c = c->container()) {
    if (!c->enabled()) return false;
  }
  return true;
}

std::string Describe(const ui::Control& control) {
  return "control " + control.name() + " of form " + control.form().name();
}

void TakeFocusOnClick(ui::Control& control) {
  if (TakesFocus(control.kind())) control.setFocus();
}

void FocusUnlessFocused(ui::Control& control) {
  if (!control.hasFocus()) control.setFocus();
}

void RequireItem(const ui::ListControl& list, int index) {
  if (index < 0 || index >= list.listCount()) {
    throw std::logic_error("no item " + std::to_string(index) + " in " + Describe(list));
  }
}

// Clicking the selected item again raises Click too, as the list's selection notice does.
void ClickItem(ui::ListControl& list, int index) {
  TakeFocusOnClick(list);
  if (list.listIndex() == index) {
    list.raiseClick();
  } else {
    list.setListIndex(index);
  }
}

}  // namespace

void HeadlessPlatform::requireRunning() const {
  if (ended_) throw std::logic_error("input after the program ended");
}

bool HeadlessPlatform::blockedByModal(const ui::Form& form) const {
  const ui::Form* modal = windows_.modalForm();
  return modal && modal != &form;
}

bool HeadlessPlatform::deliver(ui::Control& control, const std::function<void()>& input) {
  requireRunning();
  if (!OnScreen(control)) throw std::logic_error(Describe(control) + " is not on screen");
  if (!Enabled(control) || blockedByModal(control.form())) return false;
  runEvent(input);
  return true;
}

void HeadlessPlatform::clickAction(ui::Control& control) {
  switch (control.kind()) {
    case ui::ControlKind::CheckBox:
      static_cast<ui::CheckBox&>(control).userClick();
      break;
    case ui::ControlKind::OptionButton:
      static_cast<ui::OptionButton&>(control).setValue(true);
      break;
    default:
      control.raiseClick();
      break;
  }
}

bool HeadlessPlatform::click(ui::Control& control) {
  if (IsList(control.kind())) throw std::logic_error("a click on " + Describe(control) + " needs an item index");
  return deliver(control, [&] {
    TakeFocusOnClick(control);
    clickAction(control);
  });
}

bool HeadlessPlatform::click(ui::ListControl& list, int index) {
  RequireItem(list, index);
  return deliver(list, [&] { ClickItem(list, index); });
}

bool HeadlessPlatform::doubleClick(ui::Control& control) {
  if (IsList(control.kind())) throw std::logic_error("a double click on " + Describe(control) + " needs an item index");
  return deliver(control, [&] {
    TakeFocusOnClick(control);
    clickAction(control);
    control.raiseDblClick();
  });
}

bool HeadlessPlatform::doubleClick(ui::ListControl& list, int index) {
  RequireItem(list, index);
  return deliver(list, [&] {
    ClickItem(list, index);
    list.raiseDblClick();
  });
}

bool HeadlessPlatform::mouseMove(ui::Control& control, double x, double y, int buttons) {
  return deliver(control, [&] { control.raiseMouseMove(ui::MouseEvent{buttons, 0, x, y}); });
}

bool HeadlessPlatform::mouseDown(ui::Control& control, int button, double x, double y) {
  return deliver(control, [&] {
    TakeFocusOnClick(control);
    control.raiseMouseDown(ui::MouseEvent{button, 0, x, y});
  });
}

bool HeadlessPlatform::mouseUp(ui::Control& control, int button, double x, double y) {
  return deliver(control, [&] { control.raiseMouseUp(ui::MouseEvent{button, 0, x, y}); });
}

bool HeadlessPlatform::typeText(ui::TextBox& textBox, std::string_view text) {
  return deliver(textBox, [&] {
    FocusUnlessFocused(textBox);
    for (char c : text) {
      const int ascii = c == '\n' ? kEnterAscii : static_cast<unsigned char>(c);
      textBox.typeCharacter(KeyCodeForCharacter(c), ascii);
    }
  });
}

bool HeadlessPlatform::pressKey(ui::Control& control, int keyCode, int ascii) {
  return deliver(control, [&] {
    FocusUnlessFocused(control);
    if (control.kind() == ui::ControlKind::TextBox && ascii != 0) {
      static_cast<ui::TextBox&>(control).typeCharacter(keyCode, ascii);
      return;
    }
    if (control.raiseKeyDown(ui::KeyEvent{keyCode, 0}) != 0 && ascii != 0) {
      control.raiseKeyPress(ui::KeyPressEvent{ascii});
    }
  });
}

bool HeadlessPlatform::focus(ui::Control& control) {
  return deliver(control, [&] { control.setFocus(); });
}

bool HeadlessPlatform::activate(ui::Form& form) {
  requireRunning();
  if (!form.isVisible()) throw std::logic_error("form " + form.name() + " is not on screen");
  if (blockedByModal(form)) return false;
  runEvent([&] {
    windows_.toFront(form);
    windows_.setForeground(0);
    form.activated();
  });
  return true;
}

bool HeadlessPlatform::requestClose(ui::Form& form) {
  requireRunning();
  if (!form.isVisible()) throw std::logic_error("form " + form.name() + " is not on screen");
  if (blockedByModal(form)) return false;
  runEvent([&] {
    if (form.onCloseRequest) {
      form.onCloseRequest();
    } else {
      form.hide();
    }
  });
  return true;
}

}  // namespace alm::headless
