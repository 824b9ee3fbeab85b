// A window's design as one table: each control's type, the picture box it lies in, its place in
// twips and its look, by the control's name. A window builds its controls from its table, or places
// the controls it builds itself from it, so each design value lives once.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gfx/color.h"
#include "ui/control.h"
#include "ui/form.h"

namespace alm::ui {

class PictureBox;

enum class ControlType { PictureBox, PictureButton, TextBox, ListBox, DropDownList, CheckBox, Label, Image, NoBorder };

// A picture box's drawing units: twips, pixels, or a square scale of the design's own (userScale a
// side).
enum class BoxScale { Twips, Pixels, User };

struct Place {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

struct FontDesign {
  std::string_view name;
  double size = 0;  // points
  bool bold = false;
};

struct ControlDesign {
  std::string_view name = {};
  ControlType type = ControlType::PictureBox;
  std::string_view container = {};  // the picture box it lies in; empty for the window itself
  Place place = {};                 // twips, in the window's or the containing box's frame
  std::string_view text = {};       // a text box's text or a label's caption
  std::optional<gfx::Color> foreColor = {};
  std::optional<gfx::Color> backColor = {};
  std::optional<FontDesign> font = {};  // the control layer's default font when none
  bool enabled = true;
  bool visible = true;
  bool border = true;  // text boxes
  bool centred = false;
  bool transparent = false;  // labels
  BoxScale scale = BoxScale::Twips;
  double userScale = 0;  // BoxScale::User
  bool solidFill = false;
  std::string_view toolTip = {};
  std::span<const std::string_view> items = {};  // what the load puts into a list
};

// A window's own design: its size in twips, caption, border, task-bar button, back colour, start
// position and the units of the controls directly on it.
struct WindowDesign {
  double width = 0;
  double height = 0;
  std::string_view caption = {};
  BorderStyle border = BorderStyle::None;
  bool showInTaskbar = false;
  std::optional<gfx::Color> backColor = {};
  StartPosition start = StartPosition::CenterOwner;
  ScaleMode scale = ScaleMode::Twip;
  bool activatesOnShow = true;
};

// A row that gives only a place, for a control its window builds and dresses itself.
constexpr ControlDesign Placed(std::string_view name, Place place) { return {.name = name, .place = place}; }

// The control layer's kind of control that a design's type is built as.
ControlKind KindOf(ControlType type);

// The row of a control; throws std::out_of_range for a name the table lacks.
const ControlDesign& DesignOf(std::span<const ControlDesign> table, std::string_view name);

// Puts a control where its row says. The places are in twips: a control directly on a form that
// measures in pixels, or in a picture box of other units, gets them in its container's units, as the
// platform converts them when the form loads.
void PlaceByDesign(Control& c, const ControlDesign& d);

// The whole row on a control of its kind: the look first (a picture box fills its drawing with its
// back colour as it takes its size), then the place, then what belongs to its kind. Throws
// std::logic_error when the control is of another kind than the row's.
void ApplyDesign(Control& c, const ControlDesign& d);

// Sets the window's own design; before its controls are placed, since their places depend on the
// window's units.
void ApplyWindowDesign(Form& form, const WindowDesign& d);

// Gives every control of the table its place and nothing else. Throws std::out_of_range when the
// table names a control the form does not have.
void PlaceControls(Form& form, std::span<const ControlDesign> table);

// The picture box a row's control lies in, or none for the window itself; throws std::logic_error
// when the form has no such picture box.
PictureBox* DesignContainer(Form& form, const ControlDesign& d);

// Builds a control of the table on the form, in its picture box, with its whole row.
template <class T>
T& MakeControl(Form& form, std::span<const ControlDesign> table, std::string_view name) {
  const ControlDesign& d = DesignOf(table, name);
  T& control = form.add<T>(std::string(name), DesignContainer(form, d));
  ApplyDesign(control, d);
  return control;
}

}  // namespace alm::ui
