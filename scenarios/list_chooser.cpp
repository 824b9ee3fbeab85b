#include "scenarios/list_chooser.h"

#include "common/picture_files.h"
#include "common/screen_scaling.h"
#include "scenarios/list_chooser_buttons.h"
#include "scenarios/list_files.h"
#include "scenarios/main_window.h"
#include "scenarios/main_window_buttons.h"
#include "scenarios/scenario_editor.h"
#include "scenarios/scenarios_context.h"
#include "ui/control_design.h"

namespace alm::scenarios {
namespace {

namespace b = form2_buttons;

constexpr double kWidth = 4710;
constexpr double kHeight = 4380;

constexpr ui::WindowDesign kWindow{.width = kWidth, .height = kHeight, .caption = "Select Aircraft",
                                   .scale = ui::ScaleMode::Pixel};

// The window's design: every control's place, in twips.
constexpr ui::ControlDesign kLayout[] = {
    ui::Placed("fltbgPIC", {0, 0, kWidth, kHeight}),
    ui::Placed("List1", {255, 795, 4170, 2640}),
    ui::Placed("cancel2PIC", {1125, 3705, 1125, 510}),
    ui::Placed("help2PIC", {2250, 3705, 1125, 510}),
    ui::Placed("ok2PIC", {3345, 3705, 1125, 510}),
};

// Where the OK puts the chosen line.
enum class Delivery { MainWindowFlight, MainWindowWeather, EditorFlight, EditorWeather, QuickFlightAircraft, RequiredAircraft };

// The chooser's modes; ListMode::None shows no background and delivers nothing.
struct Mode {
  ListMode listMode;
  const char* background;
  Delivery delivery;
};
constexpr Mode kModes[] = {
    {ListMode::Flight, "Images\\fltBG.bmp", Delivery::MainWindowFlight},
    {ListMode::Weather, "Images\\wxBG.bmp", Delivery::MainWindowWeather},
    {ListMode::FlightForScenario, "Images\\fltBG.bmp", Delivery::EditorFlight},
    {ListMode::WeatherForScenario, "Images\\wxBG.bmp", Delivery::EditorWeather},
    {ListMode::Aircraft, "Images\\acftBG.bmp", Delivery::QuickFlightAircraft},
    {ListMode::RequiredAircraft, "Images\\acftBG.bmp", Delivery::RequiredAircraft},
};

const Mode* FindMode(ListMode listMode) {
  for (const Mode& m : kModes) {
    if (listMode == m.listMode) return &m;
  }
  return nullptr;
}

// The chooser lists its state's lines; the rest is the same for every mode.
void OpenChooser(ScenariosContext& program, Form2& chooser, ListMode mode) {
  program.chooser.listMode = mode;
  chooser.showLines();
  chooser.bringToFront();
  chooser.showModal(program.ui().activeForm());
}

}  // namespace

Form2::Form2(ScenariosContext& program)
    : ui::Form(program.ui(), "Form2"),
      fltbgPIC(add<ui::PictureBox>("fltbgPIC", nullptr)),
      List1(add<ui::ListBox>("List1", nullptr)),
      cancel2PIC(add<ui::PictureBox>("cancel2PIC", &fltbgPIC)),
      help2PIC(add<ui::PictureBox>("help2PIC", &fltbgPIC)),
      ok2PIC(add<ui::PictureBox>("ok2PIC", &fltbgPIC)),
      program_(program),
      buttons_(program.form2Buttons) {
  ui::ApplyWindowDesign(*this, kWindow);
  ui::PlaceControls(*this, kLayout);
  List1.setSorted(true);
  List1.setIntegralHeight(false);
  List1.setFont({"MS Sans Serif", 9.75, false});
  List1.setBackColor(gfx::kBlack);
  List1.setForeColor(gfx::kLightCyan);
  wireEvents();
}

void Form2::wireEvents() {
  onLoad = [this] { onLoadWindow(); };
  onActivate = [this] { onActivateWindow(); };
  List1.onClick = [this] { clickLine(); };
  List1.onDblClick = [this] {
    if (buttons_[b::ok2].state != common::kButtonDisabled) clickOk();
  };
  ok2PIC.onClick = [this] { clickOk(); };
  cancel2PIC.onClick = [this] { clickCancel(); };
  help2PIC.onClick = [this] { clickHelp(); };
  fltbgPIC.onMouseMove = [this](ui::MouseEvent&) {
    common::ApplyBackgroundRule(buttons_);
    paint();
  };
  static constexpr common::ButtonHover kHovers[] = {
      {b::cancel2, {b::help2, b::ok2}}, {b::help2, {b::cancel2, b::ok2}}, {b::ok2, {b::cancel2, b::help2}}};
  for (const common::ButtonHover& h : kHovers) {
    common::ButtonBox(*this, buttons_, h.button).onMouseMove = [this, &h](ui::MouseEvent&) { hover(h.button, h.neighbours); };
  }
}

void Form2::onLoadWindow() {
  common::ScaleFormToScreen(program_, *this);
  common::ButtonFamily& family = buttons_;
  common::InitButton(program_, family, b::cancel2, *this, common::kButtonEnabled, "cancel1_e.bmp");
  common::InitButton(program_, family, b::help2, *this, common::kButtonEnabled, "help1_e.bmp");
  common::InitButton(program_, family, b::ok2, *this, common::kButtonDisabled, "popok_d.bmp");
}

void Form2::onActivateWindow() {
  if (const Mode* mode = FindMode(program_.chooser.listMode)) {
    common::LoadPictureIntoBox(program_.platform(), fltbgPIC, program_.programPath(mode->background));
  }
  for (ui::PictureBox* button : {&cancel2PIC, &help2PIC, &ok2PIC}) button->refresh();
  paint();
}

void Form2::paint() { common::PaintButtons(program_, buttons_, *this); }

void Form2::hover(std::size_t button, std::initializer_list<std::size_t> neighbours) {
  common::ApplyHoverRule(buttons_, button, neighbours);
  paint();
}

void Form2::clickLine() {
  common::SetButtonState(buttons_[b::ok2], common::kButtonEnabled);
  paint();
}

void Form2::clickOk() {
  if (!common::ApplyClickRule(program_, buttons_[b::ok2])) return;
  const std::string line = List1.text();
  if (line.empty()) return;
  deliver(line);
  hide();
  if (!program_.editor.scenarioEditorOpen) followUp();
}

void Form2::deliver(const std::string& line) {
  const Mode* mode = FindMode(program_.chooser.listMode);
  if (!mode) return;
  switch (mode->delivery) {
    case Delivery::MainWindowFlight:
      program_.mainWindow.chosenFlight = line;
      program_.form1().showChosenFiles();
      break;
    case Delivery::MainWindowWeather:
      program_.mainWindow.chosenWeather = line;
      program_.form1().showChosenFiles();
      break;
    case Delivery::EditorFlight: program_.form3().deliverFlight(line); break;
    case Delivery::EditorWeather: program_.form3().deliverWeather(line); break;
    case Delivery::QuickFlightAircraft: program_.deliverQuickFlightAircraft(line); break;
    case Delivery::RequiredAircraft: program_.chooser.requiredAircraft = line; break;
  }
}

// After every delivery, in every mode: the chosen flight and weather are what Fly flies now, and the
// quick flight counts its aircraft as chosen.
void Form2::followUp() {
  common::SetButtonState(program_.form1Buttons[form1_buttons::fly], common::kButtonEnabled);
  program_.mainWindow.flyMode = FlyMode::Selection;
  program_.markQuickFlightAircraftChosen();
  if (program_.form1Loaded()) common::PaintButtons(program_, program_.form1Buttons, program_.form1());
  paint();
}

void Form2::clickCancel() {
  if (!common::ApplyClickRule(program_, buttons_[b::cancel2])) return;
  hide();
  program_.chooser.chooserAccepted = false;
}

void Form2::clickHelp() {
  if (!common::ApplyClickRule(program_, buttons_[b::help2])) return;
  program_.platform().showHelp(program_.programPath("aerolume.chm::/Selection.htm"));
}

// The lines shown in the list, in their order.
void Form2::showLines() {
  List1.clear();
  // The lines are in the sorted list's order already; the list keeps it.
  List1.setSorted(false);
  for (const std::string& line : program_.chooser.lines) List1.addItem(line);
  List1.setSorted(true);
}

void OpenChooserForFiles(ScenariosContext& program, ListMode mode) {
  Form2& chooser = program.form2();
  program.chooser.lines.clear();
  if (mode == ListMode::Flight || mode == ListMode::FlightForScenario) {
    ListFlightFiles(program, "\\pilots\\*.flt");
  } else {
    ListWeatherFiles(program, "\\pilots\\*.wx");
  }
  OpenChooser(program, chooser, mode);
}

void OpenChooserForAircraft(ScenariosContext& program, ListMode mode) {
  Form2& chooser = program.form2();
  const auto& titles = program.aircraft.aircraftTitles;
  program.chooser.lines.assign(titles.begin(), titles.begin() + program.aircraft.aircraftCount);
  OpenChooser(program, chooser, mode);
}

}  // namespace alm::scenarios
