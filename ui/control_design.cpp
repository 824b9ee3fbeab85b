#include "ui/control_design.h"

#include <stdexcept>
#include <string>

#include "ui/controls.h"
#include "ui/picture_box.h"

namespace alm::ui {
namespace {

Alignment AlignmentOf(const ControlDesign& d) { return d.centred ? Alignment::Center : Alignment::Left; }

void ApplyLook(Control& c, const ControlDesign& d) {
  if (d.foreColor) c.setForeColor(*d.foreColor);
  if (d.backColor) c.setBackColor(*d.backColor);
  if (d.font) c.setFont(gfx::Font{std::string(d.font->name), d.font->size, d.font->bold});
  c.setEnabled(d.enabled);
  c.setVisible(d.visible);
  c.setToolTip(std::string(d.toolTip));
}

void ApplyScale(PictureBox& box, const ControlDesign& d) {
  switch (d.scale) {
    case BoxScale::Pixels: box.setScaleMode(ScaleMode::Pixel); break;
    case BoxScale::User:
      box.setScaleWidth(d.userScale);
      box.setScaleHeight(d.userScale);
      break;
    case BoxScale::Twips: break;
  }
  if (d.solidFill) box.setFillStyle(FillStyle::Solid);
}

void ApplyKindDesign(Control& c, const ControlDesign& d) {
  switch (c.kind()) {
    case ControlKind::PictureBox: ApplyScale(static_cast<PictureBox&>(c), d); break;
    case ControlKind::TextBox: {
      auto& box = static_cast<TextBox&>(c);
      box.setBorder(d.border);
      box.setAlignment(AlignmentOf(d));
      box.setText(std::string(d.text));
      break;
    }
    case ControlKind::Label: {
      auto& label = static_cast<Label&>(c);
      label.setAlignment(AlignmentOf(d));
      label.setTransparent(d.transparent);
      label.setCaption(std::string(d.text));
      break;
    }
    default: break;
  }
}

}  // namespace

ControlKind KindOf(ControlType type) {
  switch (type) {
    case ControlType::PictureBox:
    case ControlType::PictureButton: return ControlKind::PictureBox;
    case ControlType::TextBox: return ControlKind::TextBox;
    case ControlType::ListBox: return ControlKind::ListBox;
    case ControlType::DropDownList: return ControlKind::ComboBox;
    case ControlType::CheckBox: return ControlKind::CheckBox;
    case ControlType::Label: return ControlKind::Label;
    case ControlType::Image: return ControlKind::Image;
    case ControlType::NoBorder: break;
  }
  return ControlKind::Frame;
}

const ControlDesign& DesignOf(std::span<const ControlDesign> table, std::string_view name) {
  for (const ControlDesign& d : table) {
    if (d.name == name) return d;
  }
  throw std::out_of_range("the design has no control " + std::string(name));
}

// A twip box takes the twips as they stand, so the design's numbers stay exact there.
void PlaceByDesign(Control& c, const ControlDesign& d) {
  const Place& p = d.place;
  const PictureBox* box = c.container();
  if (box && box->scaleMode() != ScaleMode::Twip) {
    const double perTwipX = c.form().pixelsPerTwip() / box->pixelsPerUnitX();
    const double perTwipY = c.form().pixelsPerTwip() / box->pixelsPerUnitY();
    c.setBounds(p.left * perTwipX, p.top * perTwipY, p.width * perTwipX, p.height * perTwipY);
    return;
  }
  const Form& form = c.form();
  if (!box && form.scaleMode() == ScaleMode::Pixel) {
    c.setBounds(form.fromTwips(p.left), form.fromTwips(p.top), form.fromTwips(p.width), form.fromTwips(p.height));
    return;
  }
  c.setBounds(p.left, p.top, p.width, p.height);
}

void ApplyDesign(Control& c, const ControlDesign& d) {
  if (c.kind() != KindOf(d.type)) throw std::logic_error("the design of " + c.name() + " is of another kind");
  ApplyLook(c, d);
  PlaceByDesign(c, d);
  ApplyKindDesign(c, d);
}

void ApplyWindowDesign(Form& form, const WindowDesign& d) {
  form.setWidth(d.width);
  form.setHeight(d.height);
  form.setCaption(std::string(d.caption));
  form.setBorderStyle(d.border);
  form.setShowInTaskbar(d.showInTaskbar);
  if (d.backColor) form.setBackColor(*d.backColor);
  form.setStartPosition(d.start);
  form.setScaleMode(d.scale);
  form.setActivatesOnShow(d.activatesOnShow);
}

void PlaceControls(Form& form, std::span<const ControlDesign> table) {
  for (const ControlDesign& d : table) {
    Control* c = form.find(std::string(d.name));
    if (!c) throw std::out_of_range("the window " + form.name() + " has no control " + std::string(d.name));
    PlaceByDesign(*c, d);
  }
}

PictureBox* DesignContainer(Form& form, const ControlDesign& d) {
  if (d.container.empty()) return nullptr;
  Control* box = form.find(std::string(d.container));
  if (!box || box->kind() != ControlKind::PictureBox) throw std::logic_error("no picture box " + std::string(d.container));
  return static_cast<PictureBox*>(box);
}

}  // namespace alm::ui
