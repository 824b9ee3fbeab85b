/*
 * Keeps the state of picture buttons and shows the matching picture. A ButtonFamily holds each
 * button's spec, its record and three picture paths built once. Window logic sets states with
 * SetButtonState, and the hover and background rules swap a state with its saved copy.
 * PaintButtons reads a picture only when the path the state needs differs from the recorded one,
 * and ApplyClickRule gates each click on the state.
 */
#include "common/picture_buttons.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "common/picture_files.h"
#include "common/program_context.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::common {
namespace {

// Null when the window has no control of that name or the control is not a picture box.
// LoadButtonPicture then only records the path, while ButtonBox throws.
ui::PictureBox* ButtonControl(ui::Form& form, const ButtonSpec& spec) {
  ui::Control* c = form.find(std::string(spec.control));
  return c && c->kind() == ui::ControlKind::PictureBox ? static_cast<ui::PictureBox*>(c) : nullptr;
}

// The path is recorded before the read, so a picture that cannot be read is not tried again until
// the state has asked for another one; the button keeps what it showed, or shows none.
void LoadButtonPicture(ProgramContext& program, const ButtonFamily& family, PictureButtonRecord& record,
                       ui::PictureBox* box, const std::string& path) {
  record.picturePath = path;
  if (!box) return;
  if (LoadPictureIntoBox(program.platform(), *box, path)) {
    box->refresh();
  } else if (family.missingPicture() == MissingPicture::ShowNone) {
    box->setPicture(std::shared_ptr<const gfx::Bitmap>());
    box->refresh();
  }
}

// Two cases need nothing and keep the picture last shown: a disabled button whose spec has no
// disabled picture, and any state outside 0 to 2.
const std::string* NeededPicture(const ButtonFamily& family, std::size_t i) {
  const PictureButtonRecord& r = family[i];
  if (r.state == kButtonEnabled && r.picturePath != family.enabledPath(i)) return &family.enabledPath(i);
  if (r.state == kButtonEnabled) return nullptr;
  if (family.spec(i).hasDisabledPicture && r.state == kButtonDisabled && r.picturePath != family.disabledPath(i)) {
    return &family.disabledPath(i);
  }
  if (r.state == kButtonHover && r.picturePath != family.hoverPath(i)) return &family.hoverPath(i);
  return nullptr;
}

}  // namespace

// specs_ is only a view, so the spec array must outlive the family. Each record starts at state 0,
// which is disabled.
ButtonFamily::ButtonFamily(std::span<const ButtonSpec> specs, const std::string& programFolder, MissingPicture missing)
    : specs_(specs), missing_(missing), records_(specs.size()) {
  const std::string images = programFolder + "\\Images\\";
  paths_.reserve(specs.size());
  for (const ButtonSpec& s : specs) {
    const std::string base = images + std::string(s.base);
    // For example, base "popok" gives popok_d.bmp, popok_e.bmp and popok_s.bmp under Images, for
    // the disabled, enabled and hover pictures.
    paths_.push_back({base + "_d.bmp", base + "_e.bmp", base + "_s.bmp"});
  }
}

ui::PictureBox& ButtonBox(ui::Form& form, const ButtonFamily& family, std::size_t button) {
  ui::PictureBox* box = ButtonControl(form, family.spec(button));
  if (!box) throw std::out_of_range("the window " + form.name() + " has no button " + std::string(family.spec(button).control));
  return *box;
}

// Setting both means a later neighbour or background reset returns to this state rather than an
// older one.
void SetButtonState(PictureButtonRecord& record, short state) {
  record.state = state;
  record.savedState = state;
}

void InitButton(ProgramContext& program, ButtonFamily& family, std::size_t button, ui::Form& form, short state,
                std::string_view firstPicture) {
  PictureButtonRecord& r = family[button];
  SetButtonState(r, state);
  r.hoverLatch = false;
  LoadButtonPicture(program, family, r, ButtonControl(form, family.spec(button)),
                    program.programPath("Images\\" + std::string(firstPicture)));
}

void PaintButtons(ProgramContext& program, ButtonFamily& family, ui::Form& form) {
  for (std::size_t i = 0; i < family.size(); ++i) {
    const std::string* needed = NeededPicture(family, i);
    if (needed) LoadButtonPicture(program, family, family[i], ButtonControl(form, family.spec(i)), *needed);
  }
}

void ApplyHoverRule(ButtonFamily& family, std::size_t button, std::initializer_list<std::size_t> neighbours,
                    bool cloudSetVariant) {
  // Neighbours go back first, even when the hovered button itself stays disabled.
  for (std::size_t n : neighbours) family[n].state = family[n].savedState;
  PictureButtonRecord& r = family[button];
  if (r.state == kButtonDisabled && !cloudSetVariant) return;
  // The latch saves the state only on the first move. For example, enabled 1 is saved and the
  // state becomes 2; later moves leave savedState at 1 instead of saving 2, which would make the
  // hover permanent.
  if (!r.hoverLatch) r.savedState = r.state;
  r.state = kButtonHover;
  r.hoverLatch = true;
}

void ApplyBackgroundRule(ButtonFamily& family) {
  for (std::size_t i = 0; i < family.size(); ++i) {
    family[i].state = family[i].savedState;
    family[i].hoverLatch = false;
  }
}

bool ApplyClickRule(ProgramContext& program, const PictureButtonRecord& record) {
  // Any other state, hover included, plays the sound and lets the action run.
  if (record.state == kButtonDisabled) return false;
  PlayClickSound(program);
  return true;
}

void PlayClickSound(ProgramContext& program) { program.platform().playSoundAsync(program.programPath("Data\\click.wav")); }

}  // namespace alm::common
