// Picture buttons: each shows its disabled, enabled or pointer-over picture by its state, and every
// window's handlers follow one hover, background and click rule.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace alm::ui {
class Form;
class PictureBox;
}

namespace alm::common {

class ProgramContext;

inline constexpr short kButtonDisabled = 0;
inline constexpr short kButtonEnabled = 1;
inline constexpr short kButtonHover = 2;

struct PictureButtonRecord {
  short state = 0;
  short savedState = 0;
  std::string picturePath;  // the picture last loaded; empty until the window first loads it
  bool hoverLatch = false;  // from a hover until the next move over the background
};

// One button of a family: its control and its picture base in Images beside the program.
struct ButtonSpec {
  std::string_view control;
  std::string_view base;
  bool hasDisabledPicture = true;
};

// What a button shows when the picture its state asks for cannot be read: the picture it showed
// last, or none at all (the message window, which must not show OK looking disabled).
enum class MissingPicture { KeepLastShown, ShowNone };

// A window's buttons in painting order. The records live for the whole run, also while the window is
// unloaded.
class ButtonFamily {
 public:
  ButtonFamily(std::span<const ButtonSpec> specs, const std::string& programFolder,
               MissingPicture missing = MissingPicture::KeepLastShown);
  MissingPicture missingPicture() const { return missing_; }

  std::size_t size() const { return records_.size(); }
  PictureButtonRecord& operator[](std::size_t i) { return records_[i]; }
  const PictureButtonRecord& operator[](std::size_t i) const { return records_[i]; }
  const ButtonSpec& spec(std::size_t i) const { return specs_[i]; }
  // The full paths of a button's pictures, built once.
  const std::string& disabledPath(std::size_t i) const { return paths_[i].disabled; }
  const std::string& enabledPath(std::size_t i) const { return paths_[i].enabled; }
  const std::string& hoverPath(std::size_t i) const { return paths_[i].hover; }

 private:
  struct Paths {
    std::string disabled;
    std::string enabled;
    std::string hover;
  };
  std::span<const ButtonSpec> specs_;
  MissingPicture missing_;
  std::vector<PictureButtonRecord> records_;
  std::vector<Paths> paths_;
};

// A button and its neighbours: the buttons that go back to their saved state when the pointer comes
// onto it.
struct ButtonHover {
  std::size_t button;
  std::initializer_list<std::size_t> neighbours;
};

// The picture box of a family's button on its window, by the control its row names. Throws
// std::out_of_range when the window has no such picture box.
ui::PictureBox& ButtonBox(ui::Form& form, const ButtonFamily& family, std::size_t button);

// Sets state and savedState together, as window logic enables and disables a button.
void SetButtonState(PictureButtonRecord& record, short state);
// At load: the initial state, no latch, and the first picture loaded directly, without the painter.
void InitButton(ProgramContext& program, ButtonFamily& family, std::size_t button, ui::Form& form, short state,
                std::string_view firstPicture);

// The picture rule for every button of the family, in painting order: a picture is read only when
// the one the state asks for differs from the one recorded as shown.
void PaintButtons(ProgramContext& program, ButtonFamily& family, ui::Form& form);

// A move over a button: its neighbours go back to their saved state; an enabled button (any button in
// the cloud-set variant) saves its state once and shows its pointer-over picture.
void ApplyHoverRule(ButtonFamily& family, std::size_t button, std::initializer_list<std::size_t> neighbours,
                    bool cloudSetVariant = false);
// A move over the window's background: every button back to its saved state, latches cleared.
void ApplyBackgroundRule(ButtonFamily& family);
// The click rule: a disabled button ignores the click; an enabled one plays the click sound first.
// Returns whether the button's action runs.
bool ApplyClickRule(ProgramContext& program, const PictureButtonRecord& record);
void PlayClickSound(ProgramContext& program);

}  // namespace alm::common
