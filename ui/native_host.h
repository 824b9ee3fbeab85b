// What the control layer asks of a windowing back end. The controls own their state; a host only
// mirrors it on screen (Win32) or keeps nothing at all (headless) and feeds user input back in.
#pragma once

#include <functional>

namespace alm::ui {

class Control;
class Form;
class Timer;

enum class Change {
  Geometry,   // left, top, width, height, scale
  Visible,
  Enabled,
  Text,       // caption or text
  Items,      // list contents or selection
  Value,      // check or option value
  Picture,    // a picture box's bitmap or an image's picture was replaced or drawn on
  Style,      // colours, font, alignment
  ZOrder,
  Caption,    // form caption
  Minimized,  // the form was minimised
  Selection,  // a text box's selected part
  Pointer,    // the form's mouse pointer
};

class NativeHost {
 public:
  virtual ~NativeHost() = default;

  virtual void formShown(Form& form) = 0;
  virtual void formHidden(Form& form) = 0;
  virtual void formUnloaded(Form& form) = 0;
  virtual void formChanged(Form& form, Change what) = 0;
  virtual void controlChanged(Control& control, Change what) = 0;
  // Draw now what changed (a control's Refresh); hosts that paint lazily may do nothing.
  virtual void refresh(Control& control) = 0;
  virtual void setFocus(Control& control) = 0;
  // Runs events until the form is hidden or unloaded.
  virtual void runModal(Form& form) = 0;
  virtual void timerChanged(Timer& timer) = 0;
  // Brings a form to the front (ZOrder 0).
  virtual void bringToFront(Form& form) = 0;
  // The form will be shown later: a host may build its native windows while the program waits for
  // input, so that the first show need not.
  virtual void prepare(Form&) {}
  // Work that can wait until the program waits for input: run once each, in the order given, after
  // the input and painting that are waiting then, and before the windows being prepared.
  virtual void whenIdle(std::function<void()> work) = 0;
};

}  // namespace alm::ui
