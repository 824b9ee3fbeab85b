// What every window and procedure of the program reaches, whichever subsystem it belongs to: the
// platform, the control layer, the folder beside the program, the state every window shares and the
// message window. The subsystems' contexts build on it, one floor each, and the application object
// (app/) implements the whole; nothing here knows the windows above.
#pragma once

#include <string>
#include <string_view>

#include "common/common_state.h"
#include "common/message_window_buttons.h"
#include "common/picture_buttons.h"
#include "platform/platform.h"
#include "ui/ui_context.h"

namespace alm::common {

class Form6;

class ProgramContext {
 public:
  explicit ProgramContext(platform::Platform& platform);
  virtual ~ProgramContext();
  ProgramContext(const ProgramContext&) = delete;
  ProgramContext& operator=(const ProgramContext&) = delete;

  platform::Platform& platform() const { return platform_; }
  ui::UiContext& ui() { return ui_; }

  // The folder of the program and paths beside it ("Data\click.wav" gives "<folder>\Data\click.wav").
  const std::string& programFolder() const { return programFolder_; }
  std::string programPath(std::string_view relative) const;
  // The settings file Aerolume.cfg beside the program.
  std::string settingsFile() const;

  // The message window (Form6); touching it while it is unloaded loads it.
  virtual Form6& form6() = 0;
  // The folder question's OK: asks for the simulator's executable and proves its folder. True when
  // the folder was proved and recorded.
  virtual bool answerFolderQuestion() = 0;

 private:
  platform::Platform& platform_;
  ui::UiContext ui_;
  std::string programFolder_;

 public:
  ProductState product;     // which simulator this run serves
  ScalingState scaling;     // screen scaling
  // The message window's picture buttons; they outlive the window.
  ButtonFamily form6Buttons{kForm6Buttons, programFolder_, MissingPicture::ShowNone};
  MessageState messages;    // the message window's kind and answer
  std::string currentFile;  // a work-file name that each user sets right before use
};

}  // namespace alm::common
