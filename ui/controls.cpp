#include "ui/controls.h"

#include <algorithm>
#include <optional>

#include "gfx/picture_decode.h"
#include "ui/form.h"
#include "ui/list_order.h"
#include "ui/picture_box.h"
#include "ui/ui_context.h"

namespace alm::ui {

Label::Label(Form& form, std::string name, PictureBox* container)
    : Control(form, std::move(name), ControlKind::Label, container) {}

void Label::setCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  notify(Change::Text);
  raiseChange();
}

void Label::setAlignment(Alignment a) {
  alignment_ = a;
  notify(Change::Style);
}

TextBox::TextBox(Form& form, std::string name, PictureBox* container)
    : Control(form, std::move(name), ControlKind::TextBox, container) {}

void TextBox::setText(const std::string& text) {
  if (text == text_) return;
  userEdit(text, static_cast<int>(text.size()), 0);
}

void TextBox::storeSelection(int start, int length) {
  const int size = static_cast<int>(text_.size());
  selStart_ = std::clamp(start, 0, size);
  selLength_ = std::clamp(length, 0, size - selStart_);
}

std::string TextBox::selectedText() const {
  return text_.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

void TextBox::setSelection(int start, int length) {
  storeSelection(start, length);
  notify(Change::Selection);
}

void TextBox::userEdit(const std::string& text, int selStart, int selLength) {
  const bool changed = text != text_;
  text_ = text;
  storeSelection(selStart, selLength);
  if (!changed) return;
  notify(Change::Text);
  raiseChange();
}

void TextBox::setAlignment(Alignment a) {
  alignment_ = a;
  notify(Change::Style);
}

void TextBox::typeCharacter(int keyCode, int keyAscii) {
  if (raiseKeyDown(KeyEvent{keyCode, 0}) == 0) return;
  const int ascii = raiseKeyPress(KeyPressEvent{keyAscii});
  if (ascii == 0) return;
  if (ascii == kKeyReturn && !multiLine_) return;
  // The selection goes; without one, Backspace takes the character before the caret.
  auto from = static_cast<std::size_t>(selStart_);
  const std::size_t to = from + static_cast<std::size_t>(selLength_);
  if (selLength_ == 0 && ascii == kKeyBackspace && from > 0) --from;
  std::string next = text_.substr(0, from);
  if (ascii == kKeyReturn) {
    next.append("\r\n");
  } else if (ascii != kKeyBackspace) {
    next.push_back(static_cast<char>(ascii));
  }
  const std::size_t caret = next.size();
  next.append(text_, to, std::string::npos);
  userEdit(next, static_cast<int>(caret), 0);
}

ListControl::ListControl(Form& form, std::string name, ControlKind kind, PictureBox* container)
    : Control(form, std::move(name), kind, container) {}

void ListControl::addItem(const std::string& item) {
  if (!sorted_) {
    items_.push_back(item);
  } else {
    auto at = std::upper_bound(items_.begin(), items_.end(), item, ListsBefore);
    const int index = static_cast<int>(at - items_.begin());
    if (at != items_.end()) ++itemRewrites_;
    items_.insert(at, item);
    if (listIndex_ >= index) ++listIndex_;
  }
  notify(Change::Items);
}

void ListControl::removeItem(int index) {
  if (index < 0 || index >= listCount()) return;
  items_.erase(items_.begin() + index);
  ++itemRewrites_;
  if (listIndex_ == index) {
    listIndex_ = -1;
  } else if (listIndex_ > index) {
    --listIndex_;
  }
  notify(Change::Items);
}

void ListControl::clear() {
  items_.clear();
  ++itemRewrites_;
  listIndex_ = -1;
  notify(Change::Items);
}

void ListControl::setListIndex(int index) {
  if (index < -1 || index >= listCount()) return;
  if (index == listIndex_) return;
  listIndex_ = index;
  notify(Change::Items);
  // Clearing the selection is silent; choosing an item is a click, as when the user chooses it.
  if (index >= 0) raiseClick();
}

std::string ListControl::text() const { return listIndex_ >= 0 ? items_[static_cast<std::size_t>(listIndex_)] : std::string(); }

ListBox::ListBox(Form& form, std::string name, PictureBox* container)
    : ListControl(form, std::move(name), ControlKind::ListBox, container) {}

ComboBox::ComboBox(Form& form, std::string name, PictureBox* container)
    : ListControl(form, std::move(name), ControlKind::ComboBox, container) {}

void ComboBox::setText(const std::string& text) {
  const auto& all = items();
  auto it = std::find(all.begin(), all.end(), text);
  if (it == all.end()) return;
  setListIndex(static_cast<int>(it - all.begin()));
}

CheckBox::CheckBox(Form& form, std::string name, PictureBox* container)
    : Control(form, std::move(name), ControlKind::CheckBox, container) {}

void CheckBox::setCaption(const std::string& c) {
  caption_ = c;
  notify(Change::Text);
}

void CheckBox::setValue(int v) {
  if (v == value_) return;
  value_ = v;
  notify(Change::Value);
  raiseClick();
}

void CheckBox::userClick() { setValue(value_ == 1 ? 0 : 1); }

OptionButton::OptionButton(Form& form, std::string name, PictureBox* container)
    : Control(form, std::move(name), ControlKind::OptionButton, container) {}

void OptionButton::setCaption(const std::string& c) {
  caption_ = c;
  notify(Change::Text);
}

void OptionButton::setValue(bool v) {
  if (v == value_) return;
  value_ = v;
  notify(Change::Value);
  if (!v) return;
  for (Control* other : form().controls()) {
    if (other == this || other->kind() != ControlKind::OptionButton || other->container() != container()) {
      continue;
    }
    auto* option = static_cast<OptionButton*>(other);
    if (option->value_) {
      option->value_ = false;
      option->notify(Change::Value);
    }
  }
  raiseClick();
}

CommandButton::CommandButton(Form& form, std::string name, PictureBox* container)
    : Control(form, std::move(name), ControlKind::CommandButton, container) {}

void CommandButton::setCaption(const std::string& c) {
  caption_ = c;
  notify(Change::Text);
}

Image::Image(Form& form, std::string name, PictureBox* container)
    : Control(form, std::move(name), ControlKind::Image, container) {}

void Image::setPicture(std::shared_ptr<const gfx::Bitmap> picture) {
  file_.reset();
  picture_ = std::move(picture);
  notify(Change::Picture);
}

void Image::setPictureFile(PictureFile file) {
  file_ = std::move(file);
  picture_.reset();
  notify(Change::Picture);
}

void Image::readPicture() const {
  std::optional<gfx::Bitmap> decoded = DecodeOnce(file_);
  if (decoded) picture_ = std::make_shared<const gfx::Bitmap>(std::move(*decoded));
}

void Image::setStretch(bool s) {
  stretch_ = s;
  notify(Change::Picture);
}

double Image::mouseUnitsPerPixelX() const { return form().ui().twipsPerPixel(); }
double Image::mouseUnitsPerPixelY() const { return form().ui().twipsPerPixel(); }

Timer::Timer(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Timer, nullptr) {
  setVisible(false);
}

// The host may hold on to a running timer; it learns that this one is gone.
Timer::~Timer() {
  timerEnabled_ = false;
  form().ui().host().timerChanged(*this);
}

void Timer::setInterval(int ms) {
  interval_ = ms < 0 ? 0 : ms;
  form().ui().host().timerChanged(*this);
}

void Timer::setTimerEnabled(bool on) {
  timerEnabled_ = on;
  form().ui().host().timerChanged(*this);
}

bool Timer::running() const { return form().loaded() && timerEnabled_ && interval_ > 0; }

void Timer::raiseTimer() {
  if (running() && onTimer) onTimer();
}

}  // namespace alm::ui
