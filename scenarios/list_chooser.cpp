#include "scenarios/list_chooser.h"

#include "app/application.h"
#include "common/button_families.h"
#include "common/picture_files.h"
#include "common/screen_scaling.h"
#include "scenarios/list_files.h"
#include "scenarios/main_window.h"

namespace alm::scenarios {
namespace {

namespace b = core::form2_buttons;

constexpr double kWidth = 4710;
constexpr double kHeight = 4380;

struct ModeBackground {
  const char* mode;
  const char* background;
};
constexpr ModeBackground kBackgrounds[] = {
    {"Flight", "Images\\fltBG.bmp"},       {"Weather", "Images\\wxBG.bmp"},
    {"Flight-Scn", "Images\\fltBG.bmp"},   {"Weather-Scn", "Images\\wxBG.bmp"},
    {"Aircraft", "Images\\acftBG.bmp"},    {"Aircraft-Req", "Images\\acftBG.bmp"},
};

const char* BackgroundOf(const std::string& mode) {
  for (const ModeBackground& m : kBackgrounds) {
    if (mode == m.mode) return m.background;
  }
  return nullptr;
}

}  // namespace

Form2::Form2(Application& app)
    : ui::Form(app.ui(), "Form2"),
      fltbgPIC(add<ui::PictureBox>("fltbgPIC", nullptr)),
      List1(add<ui::ListBox>("List1", nullptr)),
      cancel2PIC(add<ui::PictureBox>("cancel2PIC", &fltbgPIC)),
      help2PIC(add<ui::PictureBox>("help2PIC", &fltbgPIC)),
      ok2PIC(add<ui::PictureBox>("ok2PIC", &fltbgPIC)),
      app_(app) {
  setWidth(kWidth);
  setHeight(kHeight);
  setCaption("Select Aircraft");
  setBorderStyle(ui::BorderStyle::None);
  setShowInTaskbar(false);
  setStartPosition(ui::StartPosition::CenterOwner);
  setScaleMode(ui::ScaleMode::Pixel);

  fltbgPIC.setBounds(0, 0, fromTwips(kWidth), fromTwips(kHeight));
  List1.setBounds(fromTwips(255), fromTwips(795), fromTwips(4170), fromTwips(2640));
  List1.setSorted(true);
  List1.setIntegralHeight(false);
  List1.setFont({"MS Sans Serif", 9.75, false});
  List1.setBackColor(gfx::kBlack);
  List1.setForeColor(gfx::kLightCyan);
  cancel2PIC.setBounds(1125, 3705, 1125, 510);
  help2PIC.setBounds(2250, 3705, 1125, 510);
  ok2PIC.setBounds(3345, 3705, 1125, 510);

  onLoad = [this] { onLoadWindow(); };
  onActivate = [this] { onActivateWindow(); };
  List1.onClick = [this] { clickLine(); };
  List1.onDblClick = [this] {
    if (app_.buttons.Form2Buttons[b::ok2].State != core::kButtonDisabled) clickOk();
  };
  ok2PIC.onClick = [this] { clickOk(); };
  cancel2PIC.onClick = [this] { clickCancel(); };
  help2PIC.onClick = [this] { clickHelp(); };
  fltbgPIC.onMouseMove = [this](ui::MouseEvent&) {
    core::ApplyBackgroundRule(app_.buttons.Form2Buttons);
    paint();
  };
  cancel2PIC.onMouseMove = [this](ui::MouseEvent&) { hover(b::cancel2, {b::help2, b::ok2}); };
  help2PIC.onMouseMove = [this](ui::MouseEvent&) { hover(b::help2, {b::cancel2, b::ok2}); };
  ok2PIC.onMouseMove = [this](ui::MouseEvent&) { hover(b::ok2, {b::cancel2, b::help2}); };
}

void Form2::onLoadWindow() {
  core::ScaleFormToScreen(app_, *this);
  core::ButtonFamily& family = app_.buttons.Form2Buttons;
  core::InitButton(app_, family, b::cancel2, *this, core::kButtonEnabled, "cancel1_e.bmp");
  core::InitButton(app_, family, b::help2, *this, core::kButtonEnabled, "help1_e.bmp");
  core::InitButton(app_, family, b::ok2, *this, core::kButtonDisabled, "popok_d.bmp");
}

void Form2::onActivateWindow() {
  if (const char* background = BackgroundOf(app_.chooser.ListMode)) {
    core::LoadPictureIntoBox(app_.platform(), fltbgPIC, app_.programPath(background));
  }
  for (ui::PictureBox* button : {&cancel2PIC, &help2PIC, &ok2PIC}) button->refresh();
  paint();
}

void Form2::paint() { core::PaintButtons(app_, app_.buttons.Form2Buttons, *this); }

void Form2::hover(std::size_t button, std::initializer_list<std::size_t> neighbours) {
  core::ApplyHoverRule(app_.buttons.Form2Buttons, button, neighbours);
  paint();
}

void Form2::clickLine() {
  core::SetButtonState(app_.buttons.Form2Buttons[b::ok2], core::kButtonEnabled);
  paint();
}

void Form2::clickOk() {
  if (!core::ApplyClickRule(app_, app_.buttons.Form2Buttons[b::ok2])) return;
  const std::string line = List1.text();
  if (line.empty()) return;
  deliver(line);
  hide();
  if (!app_.editor.ScenarioEditorOpen) followUp();
}

void Form2::deliver(const std::string& line) {
  const std::string& mode = app_.chooser.ListMode;
  if (mode == "Flight" || mode == "Weather") {
    ui::Label& label = mode == "Flight" ? app_.form1().fltnameLABEL : app_.form1().wxnameLABEL;
    label.setEnabled(true);
    label.setCaption(line);
  } else if (mode == "Aircraft") {
    app_.quickFlight.QuickFlightAircraft = line;
    app_.showQuickFlightAircraft(line);
  } else if (mode == "Aircraft-Req") {
    app_.chooser.RequiredAircraft = line;
  } else {
    app_.deliverToScenarioEditor(mode, line);
  }
}

// After every delivery, in every mode: the chosen flight and weather are what Fly flies now, and the
// quick flight counts its aircraft as chosen.
void Form2::followUp() {
  core::SetButtonState(app_.buttons.Form1Buttons[core::form1_buttons::fly], core::kButtonEnabled);
  app_.mainWindow.FlyMode = 0;
  app_.quickFlight.readiness.Aircraft = 1;
  if (app_.quickFlight.readiness.allSet()) {
    core::SetButtonState(app_.buttons.Alm4Buttons[core::alm4_buttons::Ok], core::kButtonEnabled);
  }
  app_.paintQuickFlightButtons();
  if (app_.form1Loaded()) core::PaintButtons(app_, app_.buttons.Form1Buttons, app_.form1());
  paint();
}

void Form2::clickCancel() {
  if (!core::ApplyClickRule(app_, app_.buttons.Form2Buttons[b::cancel2])) return;
  hide();
  app_.chooser.ChooserAccepted = false;
}

void Form2::clickHelp() {
  if (!core::ApplyClickRule(app_, app_.buttons.Form2Buttons[b::help2])) return;
  app_.platform().showHelp(app_.programPath("aerolume.chm::/Selection.htm"));
}

void OpenChooserForFiles(Application& app, const char* mode) {
  Form2& chooser = app.form2();
  chooser.List1.clear();
  const std::string m = mode;
  if (m == "Flight" || m == "Flight-Scn") {
    ListFlightFiles(app, "\\pilots\\*.flt");
  } else {
    ListWeatherFiles(app, "\\pilots\\*.wx");
  }
  app.chooser.ListMode = mode;
  chooser.bringToFront();
  chooser.showModal(app.ui().activeForm());
}

void OpenChooserForAircraft(Application& app, const char* mode) {
  Form2& chooser = app.form2();
  chooser.List1.clear();
  // The titles are sorted already; the list keeps their order.
  chooser.List1.setSorted(false);
  for (short i = 0; i < app.aircraft.AircraftCount; ++i) chooser.List1.addItem(app.aircraft.AircraftTitles[i]);
  chooser.List1.setSorted(true);
  app.chooser.ListMode = mode;
  chooser.bringToFront();
  chooser.showModal(app.ui().activeForm());
}

}  // namespace alm::scenarios
