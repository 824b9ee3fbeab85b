// A window: its design geometry in twips, its ordered control collection and its life cycle.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gfx/color.h"
#include "ui/control.h"
#include "ui/native_host.h"

namespace alm::ui {

class UiContext;

enum class BorderStyle { None, FixedSingle, FixedToolWindow };
enum class StartPosition { Manual, CenterScreen, CenterOwner };
// The pointer shown over the form and its controls: each control's own, the arrow everywhere, or
// the hourglass of a long task.
enum class MousePointer { Default, Arrow, Hourglass };

class Form {
 public:
  Form(UiContext& ui, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }
  UiContext& ui() const { return ui_; }

  template <class T, class... Args>
  T& add(std::string name, Args&&... args) {
    auto owned = std::make_unique<T>(*this, std::move(name), std::forward<Args>(args)...);
    T& ref = *owned;
    controls_.push_back(std::move(owned));
    return ref;
  }
  // Every control, those inside picture boxes included, in the window's control order.
  std::vector<Control*> controls() const;
  Control* find(const std::string& name) const;

  // Outer size and position, in twips.
  double width() const { return width_; }
  double height() const { return height_; }
  double left() const { return left_; }
  double top() const { return top_; }
  void setWidth(double v);
  void setHeight(double v);
  void move(double left, double top);
  int pixelWidth() const;
  int pixelHeight() const;
  double pixelsPerTwip() const;
  // The units of the controls placed directly on the form: twips, or pixels for a pixel-scaled form.
  ScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(ScaleMode m) { scaleMode_ = m == ScaleMode::Pixel ? m : ScaleMode::Twip; }
  double pixelsPerUnit() const;
  // A design value in twips in the form's units, as the platform converts it when a form loads.
  double fromTwips(double twips) const { return twips * pixelsPerTwip() / pixelsPerUnit(); }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle s) { borderStyle_ = s; }
  // Whether the caption carries the system menu with its close box.
  bool controlBox() const { return controlBox_; }
  void setControlBox(bool c) { controlBox_ = c; }
  bool showInTaskbar() const { return showInTaskbar_; }
  void setShowInTaskbar(bool s) { showInTaskbar_ = s; }
  // Whether showing the window makes it the platform's active window; either way it comes in front
  // and the form is the program's active form.
  bool activatesOnShow() const { return activatesOnShow_; }
  void setActivatesOnShow(bool a) { activatesOnShow_ = a; }
  StartPosition startPosition() const { return startPosition_; }
  void setStartPosition(StartPosition p) { startPosition_ = p; }
  gfx::Color backColor() const { return backColor_; }
  void setBackColor(gfx::Color c) { backColor_ = c; }
  Form* owner() const { return owner_; }
  MousePointer mousePointer() const { return mousePointer_; }
  void setMousePointer(MousePointer p);

  // Life cycle. Load runs the load handler once; unload hides, runs the unload handler and lets the
  // host drop the native window (the owner of the object then discards it).
  bool loaded() const { return loaded_; }
  void load();
  void unload();
  bool isVisible() const { return visible_; }
  void show(Form* owner = nullptr);
  // Shows the form and returns when it is hidden or unloaded.
  void showModal(Form* owner = nullptr);
  bool isModal() const { return modal_; }
  void hide();
  // Lets the host build the native windows of a loaded form ahead of its first show, which will
  // have this owner.
  void prepare(Form* owner = nullptr);
  void minimize();
  bool minimized() const { return minimized_; }
  void restored() { minimized_ = false; }
  void bringToFront();
  // Called by the host when the platform makes this form the program's active window.
  void activated();
  bool positioned() const { return positioned_; }

  Control* focused() const { return focused_; }
  void focusChanged(Control* control);

  std::function<void()> onLoad;
  std::function<void()> onActivate;
  std::function<void()> onUnload;
  // The platform asked to close the window (system menu, task bar); unset: the form is hidden.
  std::function<void()> onCloseRequest;

 private:
  UiContext& ui_;
  std::string name_;
  std::vector<std::unique_ptr<Control>> controls_;
  double width_ = 0;
  double height_ = 0;
  double left_ = 0;
  double top_ = 0;
  std::string caption_;
  BorderStyle borderStyle_ = BorderStyle::None;
  bool controlBox_ = true;
  bool showInTaskbar_ = false;
  bool activatesOnShow_ = true;
  StartPosition startPosition_ = StartPosition::CenterScreen;
  ScaleMode scaleMode_ = ScaleMode::Twip;
  gfx::Color backColor_ = gfx::kLightGrey;
  Form* owner_ = nullptr;
  MousePointer mousePointer_ = MousePointer::Default;
  bool loaded_ = false;
  bool visible_ = false;
  bool modal_ = false;
  bool minimized_ = false;
  bool positioned_ = false;
  Control* focused_ = nullptr;
};

}  // namespace alm::ui
