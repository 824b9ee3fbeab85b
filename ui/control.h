// The base of every control: design geometry in its container's units, look, and events.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "gfx/color.h"
#include "gfx/font.h"
#include "gfx/pixel_rect.h"
#include "ui/events.h"
#include "ui/native_host.h"

namespace alm::ui {

class Form;
class PictureBox;

enum class ControlKind {
  PictureBox,
  Label,
  TextBox,
  ListBox,
  ComboBox,
  CheckBox,
  OptionButton,
  CommandButton,
  Image,
  Timer,
  Frame,  // NoBorder, the control of the program's own, made of four strips (ui/no_border.h)
};

enum class Alignment { Left, Right, Center };

// The units of a container's coordinates: twips, pixels, or a scale the program sets.
enum class ScaleMode { User, Twip, Pixel };

class Control {
 public:
  Control(Form& form, std::string name, ControlKind kind, PictureBox* container);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  ControlKind kind() const { return kind_; }
  Form& form() const { return form_; }
  PictureBox* container() const { return container_; }

  // Geometry in the container's coordinate units (twips on a form).
  double left() const { return left_; }
  double top() const { return top_; }
  double width() const { return width_; }
  double height() const { return height_; }
  void setLeft(double v);
  void setTop(double v);
  virtual void setWidth(double v);
  virtual void setHeight(double v);
  void setBounds(double left, double top, double width, double height);
  void move(double left, double top);
  // A timer has no size; the scaling skips what a control lacks.
  virtual bool hasSize() const { return true; }
  // A control that holds a picture file to be read when first needed reads it now: its window is
  // being shown, or the program has time while it waits.
  virtual void readHeldFile() {}

  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);

  bool hasFont() const { return font_.has_value(); }
  const gfx::Font& font() const;
  void setFont(const gfx::Font& font);
  void setFontSize(double points);

  gfx::Color foreColor() const { return foreColor_; }
  void setForeColor(gfx::Color c);
  gfx::Color backColor() const { return backColor_; }
  void setBackColor(gfx::Color c);
  bool transparent() const { return transparent_; }
  void setTransparent(bool t);
  const std::string& toolTip() const { return toolTip_; }
  void setToolTip(std::string t) { toolTip_ = std::move(t); }

  // Where the control lies on the form, in pixels relative to its client area.
  gfx::PixelRect pixelRect() const;
  // Pixels per one unit of this control's container.
  double containerPixelsPerUnitX() const;
  double containerPixelsPerUnitY() const;

  void setFocus();
  bool hasFocus() const;
  void refresh();

  // Handlers, set by the window that owns the control.
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onChange;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  std::function<void(MouseEvent&)> onMouseDown;
  std::function<void(MouseEvent&)> onMouseMove;
  std::function<void(MouseEvent&)> onMouseUp;
  std::function<void(KeyEvent&)> onKeyDown;
  std::function<void(KeyPressEvent&)> onKeyPress;

  // Raised by hosts and by the controls themselves.
  void raiseClick();
  void raiseDblClick();
  void raiseChange();
  void raiseGotFocus();
  void raiseLostFocus();
  void raiseMouseDown(MouseEvent e);
  void raiseMouseMove(MouseEvent e);
  void raiseMouseUp(MouseEvent e);
  // Return the key after the handler: 0 when it was discarded.
  int raiseKeyDown(KeyEvent e);
  int raiseKeyPress(KeyPressEvent e);

  // Converts a pixel offset inside the control to its own mouse units.
  virtual double mouseUnitsPerPixelX() const;
  virtual double mouseUnitsPerPixelY() const;

 protected:
  void notify(Change what);

 private:
  Form& form_;
  std::string name_;
  ControlKind kind_;
  PictureBox* container_;
  double left_ = 0;
  double top_ = 0;
  double width_ = 0;
  double height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::optional<gfx::Font> font_;
  gfx::Color foreColor_ = gfx::kBlack;
  gfx::Color backColor_ = gfx::kWhite;
  bool transparent_ = false;
  std::string toolTip_;
};

}  // namespace alm::ui
