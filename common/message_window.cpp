#include "common/message_window.h"

#include "app/application.h"
#include "common/button_families.h"
#include "common/ini_files.h"
#include "common/message_table.h"
#include "common/picture_files.h"
#include "common/screen_scaling.h"

namespace alm::core {
namespace {

namespace b = form6_buttons;

constexpr double kWidth = 4500;
constexpr double kHeight = 2250;
const gfx::Font kTextFont{"Arial", 10, false};

struct FolderDialogText {
  const char* title;
  const char* filter;
  const char* proofFile;
};
constexpr FolderDialogText kFs2000Dialog{"Select FS2000 Executable", "FS2000.exe|*.exe", "FS2000.cfg"};
constexpr FolderDialogText kCfs2Dialog{"Select CFS2 Executable", "CFS2.exe|*.exe", "cfs2.exe"};

const char* BackgroundFor(short kind) {
  switch (kind) {
    case kMessageInformation: return "Images\\msg_info.bmp";
    case kMessageWarning: return "Images\\msg_warn.bmp";
    default: return "Images\\msg_question.bmp";
  }
}

// C:\Sims\FS2000\fs2000.exe gives C:\Sims\FS2000; a file at the root of a drive gives the drive.
std::string FolderOf(const std::string& file) {
  const auto slash = file.find_last_of('\\');
  return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

}  // namespace

Form6::Form6(Application& app)
    : ui::Form(app.ui(), "Form6"),
      Msg_BG(add<ui::PictureBox>("Msg_BG", nullptr)),
      Label1(add<ui::Label>("Label1", &Msg_BG)),
      MsgCancelPIC(add<ui::PictureBox>("MsgCancelPIC", &Msg_BG)),
      MsgOKPIC(add<ui::PictureBox>("MsgOKPIC", &Msg_BG)),
      app_(app) {
  setWidth(kWidth);
  setHeight(kHeight);
  setCaption("Aerolume 2000");
  setBorderStyle(ui::BorderStyle::None);
  setShowInTaskbar(false);
  setStartPosition(ui::StartPosition::CenterScreen);

  Msg_BG.setBounds(0, 0, kWidth, kHeight);
  Label1.setBounds(1410, 480, 2940, 960);
  Label1.setAlignment(ui::Alignment::Center);
  Label1.setForeColor(gfx::kWhite);
  Label1.setTransparent(true);
  Label1.setFont(kTextFont);
  MsgCancelPIC.setBounds(2085, 1575, 1125, 510);
  MsgOKPIC.setBounds(3210, 1575, 1125, 510);

  onLoad = [this] { onLoadWindow(); };
  onActivate = [this] { onActivateWindow(); };
  auto& family = app_.buttons.Form6Buttons;
  Msg_BG.onMouseMove = [this, &family](ui::MouseEvent&) {
    ApplyBackgroundRule(family);
    paint();
  };
  MsgCancelPIC.onMouseMove = [this, &family](ui::MouseEvent&) {
    ApplyHoverRule(family, b::MsgCancel, {b::MsgOK});
    paint();
  };
  MsgOKPIC.onMouseMove = [this, &family](ui::MouseEvent&) {
    ApplyHoverRule(family, b::MsgOK, {b::MsgCancel});
    paint();
  };
  for (ui::PictureBox* box : {&Msg_BG, &MsgCancelPIC, &MsgOKPIC}) {
    box->onKeyDown = [this](ui::KeyEvent& e) { onKeyDownAnywhere(e); };
  }
  MsgCancelPIC.onClick = [this] { clickCancel(); };
  MsgOKPIC.onClick = [this] { clickOk(); };
}

void Form6::onLoadWindow() {
  ScaleFormToScreen(app_, *this);
  InitButton(app_, app_.buttons.Form6Buttons, b::MsgCancel, *this, kButtonEnabled, "cancel1_e.bmp");
  InitButton(app_, app_.buttons.Form6Buttons, b::MsgOK, *this, kButtonEnabled, "popok_d.bmp");
}

void Form6::onActivateWindow() {
  const short kind = app_.messages.MessageKind;
  LoadPictureIntoBox(app_.platform(), Msg_BG, app_.programPath(BackgroundFor(kind)));
  MsgCancelPIC.setVisible(kind == kMessageQuestion || kind == kMessageFolderQuestion);
  app_.messages.MessageAnswer = 0;
  Msg_BG.refresh();
}

void Form6::paint() { PaintButtons(app_, app_.buttons.Form6Buttons, *this); }

// Enter presses OK, also while the Cancel button has the focus.
void Form6::onKeyDownAnywhere(ui::KeyEvent& e) {
  if (e.keyCode == ui::kKeyReturn) clickOk();
}

void Form6::clickCancel() {
  if (!ApplyClickRule(app_, app_.buttons.Form6Buttons[b::MsgCancel])) return;
  app_.messages.MessageAnswer = 0;
  hide();
}

void Form6::clickOk() {
  if (!ApplyClickRule(app_, app_.buttons.Form6Buttons[b::MsgOK])) return;
  if (app_.messages.MessageKind == kMessageFolderQuestion) {
    answerFolderQuestion();
  } else {
    app_.messages.MessageAnswer = 1;
  }
  hide();
}

// The question is asked once: a cancelled dialog or a folder without the simulator is a failure.
void Form6::answerFolderQuestion() {
  const FolderDialogText& text = app_.startup.useCfs2 ? kCfs2Dialog : kFs2000Dialog;
  app_.messages.MessageAnswer = 0;
  auto chosen = app_.platform().openFileDialog({text.title, "", text.filter});
  if (!chosen) return;
  app_.simulator.simFolder = FolderOf(*chosen);
  if (!app_.platform().fileExists(app_.simulator.simFolder + "\\" + text.proofFile)) return;
  std::string verified = "1";
  WriteIniString(app_.platform(), "MAIN", "PathVerified", verified, app_.settingsFile());
  WriteIniPlain(app_.platform(), "MAIN", "FltSimPath", app_.simulator.simFolder, app_.settingsFile());
  app_.showSimFolderInSettings();
  app_.simulator.simPathVerified = true;
  SetButtonState(app_.buttons.Form6Buttons[b::MsgOK], kButtonEnabled);
  paint();
  app_.messages.MessageAnswer = 1;
}

short ShowMessage(Application& app, short kind, short number) {
  Form6& window = app.form6();
  window.Label1.setFontSize(kTextFont.size * app.scaling.scaleFactor);
  if (auto entry = FindMessage(kind, number)) {
    app.messages.MessageKind = (kind == kMessageQuestion && number == 7) ? kMessageFolderQuestion : kind;
    SetButtonState(app.buttons.Form6Buttons[b::MsgCancel], kButtonEnabled);
    SetButtonState(app.buttons.Form6Buttons[b::MsgOK], kButtonEnabled);
    PaintButtons(app, app.buttons.Form6Buttons, window);
    window.Label1.setFontSize(entry->fontFactor * app.scaling.scaleFactor);
    window.Label1.setCaption(MessageText(app, number));
  }
  window.showModal();
  if (kind == kMessageInformation || kind == kMessageWarning) return 1;
  return app.messages.MessageAnswer == 1 ? 1 : 0;
}

}  // namespace alm::core
