/*
 * Shows the program's numbered messages in one modal window drawn from pictures. ShowMessage
 * writes the kind into the shared message state, resets and paints the buttons, sets the label,
 * then blocks in showModal. Activation picks the background, shows Cancel only for questions and
 * clears the answer. The OK and Cancel handlers set the answer and hide the window, and
 * ShowMessage then returns that answer.
 */
#include "common/message_window.h"

#include <memory>

#include "common/message_table.h"
#include "common/message_window_buttons.h"
#include "common/picture_files.h"
#include "common/program_context.h"
#include "common/screen_scaling.h"
#include "ui/control_design.h"

namespace alm::common {
namespace {

namespace b = form6_buttons;

constexpr double kWidth = 4500;
constexpr double kHeight = 2250;

constexpr ui::WindowDesign kWindow{.width = kWidth, .height = kHeight, .caption = "Aerolume 2000",
                                   .start = ui::StartPosition::CenterScreen};

// The window's design: every control's place, in twips.
constexpr ui::ControlDesign kLayout[] = {
    ui::Placed("Msg_BG", {0, 0, kWidth, kHeight}),
    ui::Placed("Label1", {1410, 480, 2940, 960}),
    ui::Placed("MsgCancelPIC", {2085, 1575, 1125, 510}),
    ui::Placed("MsgOKPIC", {3210, 1575, 1125, 510}),
};
const gfx::Font kTextFont{"Arial", 10, false};

const char* BackgroundFor(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information: return "Images\\msg_info.bmp";
    case MessageKind::Warning: return "Images\\msg_warn.bmp";
    default: return "Images\\msg_question.bmp";
  }
}

}  // namespace

// Members are built in declaration order, so Msg_BG exists before the three controls that name it
// as their parent.
Form6::Form6(ProgramContext& program)
    : ui::Form(program.ui(), "Form6"),
      Msg_BG(add<ui::PictureBox>("Msg_BG", nullptr)),
      Label1(add<ui::Label>("Label1", &Msg_BG)),
      MsgCancelPIC(add<ui::PictureBox>("MsgCancelPIC", &Msg_BG)),
      MsgOKPIC(add<ui::PictureBox>("MsgOKPIC", &Msg_BG)),
      program_(program),
      buttons_(program.form6Buttons) {
  ui::ApplyWindowDesign(*this, kWindow);
  ui::PlaceControls(*this, kLayout);
  Label1.setAlignment(ui::Alignment::Center);
  Label1.setForeColor(gfx::kWhite);
  Label1.setTransparent(true);
  Label1.setFont(kTextFont);
  wireEvents();
}

void Form6::wireEvents() {
  onLoad = [this] { onLoadWindow(); };
  onActivate = [this] { onActivateWindow(); };
  Msg_BG.onMouseMove = [this](ui::MouseEvent&) {
    ApplyBackgroundRule(buttons_);
    paint();
  };
  // Static, so the reference each handler captures to its entry stays valid for the whole run.
  // Moving onto Cancel puts OK back to its saved state, and moving onto OK does the same for
  // Cancel.
  static constexpr ButtonHover kHovers[] = {{b::MsgCancel, {b::MsgOK}}, {b::MsgOK, {b::MsgCancel}}};
  for (const ButtonHover& h : kHovers) {
    ButtonBox(*this, buttons_, h.button).onMouseMove = [this, &h](ui::MouseEvent&) {
      ApplyHoverRule(buttons_, h.button, h.neighbours);
      paint();
    };
  }
  for (ui::PictureBox* box : {&Msg_BG, &MsgCancelPIC, &MsgOKPIC}) {
    box->onKeyDown = [this](ui::KeyEvent& e) { onKeyDownAnywhere(e); };
  }
  MsgCancelPIC.onClick = [this] { clickCancel(); };
  MsgOKPIC.onClick = [this] { clickOk(); };
}

void Form6::onLoadWindow() {
  ScaleFormToScreen(program_, *this);
  // OK starts on its _d picture while its state is enabled. When the recorded path differs from
  // the family's enabled path, the next PaintButtons pass loads the enabled picture.
  InitButton(program_, buttons_, b::MsgCancel, *this, kButtonEnabled, "cancel1_e.bmp");
  InitButton(program_, buttons_, b::MsgOK, *this, kButtonEnabled, "popok_d.bmp");
}

void Form6::onActivateWindow() {
  const MessageKind kind = program_.messages.messageKind;
  // Without its picture the window shows none, never the previous message's.
  if (!LoadPictureIntoBox(program_.platform(), Msg_BG, program_.programPath(BackgroundFor(kind)))) {
    Msg_BG.setPicture(std::shared_ptr<const gfx::Bitmap>());
  }
  MsgCancelPIC.setVisible(kind == MessageKind::Question || kind == MessageKind::FolderQuestion);
  // Cleared on each activation, so a window hidden any way other than through OK leaves the answer
  // false.
  program_.messages.messageAnswer = false;
  Msg_BG.refresh();
}

void Form6::paint() { PaintButtons(program_, buttons_, *this); }

// Enter presses OK, also while the Cancel button has the focus.
void Form6::onKeyDownAnywhere(ui::KeyEvent& e) {
  if (e.keyCode == ui::kKeyReturn) clickOk();
}

void Form6::clickCancel() {
  if (!ApplyClickRule(program_, buttons_[b::MsgCancel])) return;
  program_.messages.messageAnswer = false;
  hide();
}

void Form6::clickOk() {
  if (!ApplyClickRule(program_, buttons_[b::MsgOK])) return;
  if (program_.messages.messageKind == MessageKind::FolderQuestion) {
    answerFolderQuestion();
  } else {
    program_.messages.messageAnswer = true;
  }
  hide();
}

// The question is asked once: a cancelled dialog or a folder without the simulator is a failure.
void Form6::answerFolderQuestion() {
  // Cleared first, so a failed or cancelled folder answer leaves false, and clickOk still hides
  // the window afterwards.
  program_.messages.messageAnswer = false;
  if (!program_.answerFolderQuestion()) return;
  SetButtonState(buttons_[b::MsgOK], kButtonEnabled);
  paint();
  program_.messages.messageAnswer = true;
}

bool ShowMessage(ProgramContext& program, MessageKind kind, short number) {
  Form6& window = program.form6();
  // Set before the lookup, so even a pair missing from the table shows at the base size scaled to
  // the screen.
  window.Label1.setFontSize(kTextFont.size * program.scaling.scaleFactor);
  if (auto entry = FindMessage(kind, number)) {
    // Only message 7 asked as a question becomes the folder question, whose OK runs the program's
    // folder answer.
    const bool folderQuestion = kind == MessageKind::Question && number == kMessageSimulatorFolder;
    program.messages.messageKind = folderQuestion ? MessageKind::FolderQuestion : kind;
    // Setting both state and saved state to enabled means a hover left over from an earlier
    // showing is not restored.
    SetButtonState(program.form6Buttons[b::MsgCancel], kButtonEnabled);
    SetButtonState(program.form6Buttons[b::MsgOK], kButtonEnabled);
    PaintButtons(program, program.form6Buttons, window);
    // For example, a long text at 8 with scale factor 1.25 gets size 10.
    window.Label1.setFontSize(entry->fontFactor * program.scaling.scaleFactor);
    window.Label1.setCaption(MessageText(program, number));
  }
  window.showModal();
  // showModal returns once a handler hides the window. Information and warnings count as
  // acknowledged whatever was pressed.
  if (kind == MessageKind::Information || kind == MessageKind::Warning) return true;
  return program.messages.messageAnswer;
}

}  // namespace alm::common
