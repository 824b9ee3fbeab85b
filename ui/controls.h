// The standard controls, with the event rules the windows rely on: setting a check box's value or a
// list's index raises Click, and changing a text or caption raises Change.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "ui/control.h"
#include "ui/picture_file.h"

namespace alm::ui {

class Label : public Control {
 public:
  Label(Form& form, std::string name, PictureBox* container);
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption);  // raises Change when it differs
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  bool wordWrap() const { return wordWrap_; }

 private:
  std::string caption_;
  Alignment alignment_ = Alignment::Left;
  bool wordWrap_ = true;
};

class TextBox : public Control {
 public:
  TextBox(Form& form, std::string name, PictureBox* container);
  const std::string& text() const { return text_; }
  // Raises Change when it differs; the caret then stands behind the new text.
  void setText(const std::string& text);
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool m) { multiLine_ = m; }
  bool border() const { return border_; }
  void setBorder(bool b) { border_ = b; }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);

  // The selected characters (none: the caret at selStart); typing replaces them.
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  std::string selectedText() const;
  // Clamped to the text, as the platform clamps it.
  void setSelection(int start, int length);
  // What the user's own editing left: the text and the selection together, then Change.
  void userEdit(const std::string& text, int selStart, int selLength);

  // Typing as the keyboard delivers it: key down, key press, then the text when not discarded.
  void typeCharacter(int keyCode, int keyAscii);

 private:
  void storeSelection(int start, int length);

  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
  bool multiLine_ = false;
  bool border_ = true;
  Alignment alignment_ = Alignment::Left;
};

// Shared by the list box and the drop-down list.
class ListControl : public Control {
 public:
  ListControl(Form& form, std::string name, ControlKind kind, PictureBox* container);
  void addItem(const std::string& item);
  void removeItem(int index);
  void clear();
  int listCount() const { return static_cast<int>(items_.size()); }
  const std::string& item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
  const std::vector<std::string>& items() const { return items_; }
  int listIndex() const { return listIndex_; }
  // Setting the index selects that item and raises Click, as the platform does; -1 clears silently.
  void setListIndex(int index);
  // The selected item's text, empty when nothing is selected.
  std::string text() const;
  void setSorted(bool s) { sorted_ = s; }
  // Counts the changes of the items other than an item added at the end, so that a mirror of the
  // list that saw the same count holds a front part of the items and needs only the new ones.
  std::uint64_t itemRewrites() const { return itemRewrites_; }

 private:
  std::vector<std::string> items_;
  int listIndex_ = -1;
  bool sorted_ = false;
  std::uint64_t itemRewrites_ = 0;
};

class ListBox : public ListControl {
 public:
  ListBox(Form& form, std::string name, PictureBox* container);
  bool integralHeight() const { return integralHeight_; }
  void setIntegralHeight(bool on) { integralHeight_ = on; }
  int topIndex() const { return topIndex_; }

 private:
  bool integralHeight_ = true;
  int topIndex_ = 0;
};

// A drop-down list (no typing): setting its text chooses the item of that text.
class ComboBox : public ListControl {
 public:
  ComboBox(Form& form, std::string name, PictureBox* container);
  // Chooses the first item equal to text; a text that is no item leaves the choice empty.
  void setText(const std::string& text);
};

class CheckBox : public Control {
 public:
  CheckBox(Form& form, std::string name, PictureBox* container);
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  int value() const { return value_; }
  // Raises Click whenever the value changes, also when code sets it.
  void setValue(int v);
  // A user's click toggles the value (and so raises Click).
  void userClick();

 private:
  std::string caption_;
  int value_ = 0;
};

class OptionButton : public Control {
 public:
  OptionButton(Form& form, std::string name, PictureBox* container);
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  bool value() const { return value_; }
  // Selecting clears the other option buttons of the same container and raises Click.
  void setValue(bool v);

 private:
  std::string caption_;
  bool value_ = false;
};

class CommandButton : public Control {
 public:
  CommandButton(Form& form, std::string name, PictureBox* container);
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);

 private:
  std::string caption_;
};

// A picture element inside a picture box; it can stretch its picture to its own size.
class Image : public Control {
 public:
  Image(Form& form, std::string name, PictureBox* container);
  const std::shared_ptr<const gfx::Bitmap>& picture() const {
    if (file_) readPicture();
    return picture_;
  }
  void setPicture(std::shared_ptr<const gfx::Bitmap> picture);
  // The picture of a file, read and decoded when first asked for (or by readHeldFile); should it no
  // longer decode then, the image has none.
  void setPictureFile(PictureFile file);
  void readHeldFile() override {
    if (file_) readPicture();
  }
  bool stretch() const { return stretch_; }
  void setStretch(bool s);
  // Mouse positions of an image are in twips.
  double mouseUnitsPerPixelX() const override;
  double mouseUnitsPerPixelY() const override;

 private:
  void readPicture() const;

  // Reading the held file changes nothing a reader of the image sees but when the work is done.
  mutable std::optional<PictureFile> file_;
  mutable std::shared_ptr<const gfx::Bitmap> picture_;
  bool stretch_ = false;
};

class Timer : public Control {
 public:
  Timer(Form& form, std::string name);
  ~Timer() override;
  bool hasSize() const override { return false; }
  int interval() const { return interval_; }
  void setInterval(int ms);
  void setTimerEnabled(bool on);
  // Ticks while the form is loaded, the timer is enabled and the interval is not 0.
  bool running() const;
  std::function<void()> onTimer;
  void raiseTimer();

 private:
  int interval_ = 0;
  bool timerEnabled_ = true;
};

}  // namespace alm::ui
