// The message window: every numbered message of the program, drawn from pictures, shown modally.
#pragma once

#include "common/common_state.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::common {

class ButtonFamily;
class ProgramContext;

// Form6: the message window.
class Form6 : public ui::Form {
 public:
  explicit Form6(ProgramContext& program);

  ui::PictureBox& Msg_BG;
  ui::Label& Label1;
  ui::PictureBox& MsgCancelPIC;
  ui::PictureBox& MsgOKPIC;

  void clickOk();
  void clickCancel();

 private:
  void wireEvents();
  void onLoadWindow();
  void onActivateWindow();
  void onKeyDownAnywhere(ui::KeyEvent& e);
  void answerFolderQuestion();
  void paint();

  ProgramContext& program_;
  common::ButtonFamily& buttons_;  // the window's picture buttons, kept by the program
};

// Shows a numbered message modally; true for information and warnings, for a question true when the
// user pressed OK (and, for the folder question, the folder proved).
bool ShowMessage(ProgramContext& program, MessageKind kind, short number);

}  // namespace alm::common
