#include "scenarios/scenario_editor.h"

#include "common/message_table.h"
#include "common/message_window.h"
#include "common/picture_files.h"
#include "common/screen_scaling.h"
#include "scenarios/list_chooser.h"
#include "scenarios/main_window.h"
#include "scenarios/picture_framing.h"
#include "scenarios/scenario_editing.h"
#include "scenarios/scenario_editor_buttons.h"
#include "scenarios/scenarios_context.h"
#include "scenarios/set_aside.h"
#include "ui/control_design.h"

namespace alm::scenarios {
namespace {

namespace b = form3_buttons;

constexpr double kWidth = 9180;
constexpr double kHeight = 5340;

constexpr ui::WindowDesign kWindow{.width = kWidth, .height = kHeight, .caption = "Create Scenario",
                                   .scale = ui::ScaleMode::Pixel};

// The window's design: every control's place, in twips; the controls on the window itself measure
// in pixels, converted from their design. The picture frame's inner picture and
// image take their places from the picture they show.
constexpr ui::ControlDesign kLayout[] = {
    ui::Placed("bgPIC", {0, 0, kWidth, kHeight}),
    ui::Placed("Text2", {225, 1020, 4245, 315}),
    ui::Placed("Text1", {240, 1845, 4215, 1500}),
    ui::Placed("Picture1", {4740, 1095, 4200, 3150}),
    ui::Placed("selpicPIC", {5130, 225, 1725, 630}),
    ui::Placed("selclipPIC", {6870, 225, 1725, 630}),
    ui::Placed("selflt1PIC", {195, 3510, 1515, 405}),
    ui::Placed("selwx1PIC", {195, 3960, 1515, 405}),
    ui::Placed("Label1", {1770, 3570, 2655, 285}),
    ui::Placed("Label2", {1770, 4020, 2655, 285}),
    ui::Placed("cancel3PIC", {5595, 4680, 1125, 510}),
    ui::Placed("help3PIC", {6720, 4680, 1095, 510}),
    ui::Placed("ok3PIC", {7815, 4680, 1125, 510}),
};
const gfx::Font kBoxFont{"MS Sans Serif", 9.75, false};
constexpr char kDesignDescription[] = "Enter text for the scenario description in this area\r\n";
constexpr char kSaveFailed[] =
    "Aerolume 2000 could not save your Scenario File. The scenario name must be a valid file name (it cannot "
    "hold \\ / : * ? \" < > |), and the Scenarios folder beside the program must be writable. Your scenario is "
    "still in the editor.";

struct FirstPicture {
  std::size_t button;
  short state;
  const char* picture;
};
constexpr FirstPicture kFirstPictures[] = {
    {b::selpic, 1, "selpic_e.bmp"}, {b::selclip, 1, "selclip_e.bmp"}, {b::selflt1, 1, "selflt_e.bmp"},
    {b::selwx1, 1, "selwx_e.bmp"},  {b::cancel3, 1, "cancel1_e.bmp"}, {b::help3, 1, "help1_e.bmp"},
    {b::ok3, 0, "popok_d.bmp"},
};

const char* BackgroundFor(EditorMode mode) {
  switch (mode) {
    case EditorMode::New: return "Images\\NewScnBG.bmp";
    case EditorMode::Mod: return "Images\\ModScnBG.bmp";
    case EditorMode::None: break;
  }
  return nullptr;
}

const char* HelpTopicFor(EditorMode mode) {
  switch (mode) {
    case EditorMode::New: return "aerolume.chm::/Creating A Scenario.htm";
    case EditorMode::Mod: return "aerolume.chm::/ModScenario.htm";
    case EditorMode::None: break;
  }
  return nullptr;
}

ui::TextBox& EditorBox(ui::Form& form, const char* name) {
  auto& box = form.add<ui::TextBox>(name, nullptr);
  box.setBackColor(gfx::kBlack);
  box.setForeColor(gfx::kLightCyan);
  box.setBorder(false);
  box.setFont(kBoxFont);
  return box;
}

ui::Label& FileLabel(ui::Form& form, ui::PictureBox& bg, const char* name, const char* prompt) {
  auto& label = form.add<ui::Label>(name, &bg);
  label.setTransparent(true);
  label.setForeColor(gfx::kLightCyan);
  label.setFont(kBoxFont);
  label.setCaption(prompt);
  label.setEnabled(false);
  return label;
}

}  // namespace

Form3::Form3(ScenariosContext& program)
    : ui::Form(program.ui(), "Form3"),
      bgPIC(add<ui::PictureBox>("bgPIC", nullptr)),
      Text2(EditorBox(*this, "Text2")),
      Text1(EditorBox(*this, "Text1")),
      Picture1(add<ui::PictureBox>("Picture1", nullptr)),
      Picture2(add<ui::PictureBox>("Picture2", &Picture1)),
      Image1(add<ui::Image>("Image1", &Picture1)),
      selpicPIC(add<ui::PictureBox>("selpicPIC", &bgPIC)),
      selclipPIC(add<ui::PictureBox>("selclipPIC", &bgPIC)),
      selflt1PIC(add<ui::PictureBox>("selflt1PIC", &bgPIC)),
      selwx1PIC(add<ui::PictureBox>("selwx1PIC", &bgPIC)),
      Label1(FileLabel(*this, bgPIC, "Label1", kFlightPrompt)),
      Label2(FileLabel(*this, bgPIC, "Label2", kWeatherPrompt)),
      cancel3PIC(add<ui::PictureBox>("cancel3PIC", &bgPIC)),
      help3PIC(add<ui::PictureBox>("help3PIC", &bgPIC)),
      ok3PIC(add<ui::PictureBox>("ok3PIC", &bgPIC)),
      program_(program),
      buttons_(program.form3Buttons) {
  ui::ApplyWindowDesign(*this, kWindow);
  ui::PlaceControls(*this, kLayout);
  dressControls();
  wireEvents();
}

void Form3::dressControls() {
  Text2.setText("Enter Scenario Name Here");
  Text1.setMultiLine(true);
  Text1.setText(kDesignDescription);
  Picture1.setBackColor(gfx::kBlack);
  Picture1.setScaleMode(ui::ScaleMode::Pixel);
  Picture2.setBackColor(gfx::kBlack);
  Picture2.setScaleMode(ui::ScaleMode::Pixel);
  Picture2.setVisible(false);
  Image1.setStretch(true);
}

void Form3::wireEvents() {
  onLoad = [this] { onLoadWindow(); };
  onActivate = [this] { onActivateWindow(); };
  // However the editing ends (OK, Cancel, the program's exit), the user's files are back in Pilots.
  onUnload = [this] {
    program_.editor.scenarioEditorOpen = false;
    RemoveExtractedCopies(program_);
  };
  wireHandlers();
}

void Form3::onLoadWindow() {
  common::ScaleFormToScreen(program_, *this);
  for (const FirstPicture& f : kFirstPictures) {
    common::InitButton(program_, buttons_, f.button, *this, f.state, f.picture);
  }
  const bool modify = program_.editor.scenarioEditMode == EditorMode::Mod;
  Label1.setCaption(modify ? program_.mainWindow.scenarioFltName : kFlightPrompt);
  Label2.setCaption(modify ? program_.mainWindow.scenarioWxName : kWeatherPrompt);
  if (Label1.caption() != kFlightPrompt) Label1.setEnabled(true);
  if (Label2.caption() != kWeatherPrompt) Label2.setEnabled(true);
  for (ui::PictureBox* button : {&selpicPIC, &selclipPIC, &selflt1PIC, &selwx1PIC, &cancel3PIC, &help3PIC, &ok3PIC}) {
    button->refresh();
  }
  paint();
}

void Form3::onActivateWindow() {
  if (const char* background = BackgroundFor(program_.editor.scenarioEditMode)) {
    common::LoadPictureIntoBox(program_.platform(), bgPIC, program_.programPath(background));
  }
}

void Form3::paint() { common::PaintButtons(program_, buttons_, *this); }

void Form3::hover(std::size_t button, std::initializer_list<std::size_t> neighbours) {
  common::ApplyHoverRule(buttons_, button, neighbours);
  paint();
}

void Form3::wireHandlers() {
  auto& flags = program_.editor.doneFlags;
  Label1.onChange = [this, &flags] { changed(flags.flight); };
  Label2.onChange = [this, &flags] { changed(flags.weather); };
  Text1.onChange = [this, &flags] { changed(flags.description); };
  Text2.onChange = [this, &flags] {
    program_.editor.scenarioName = Text2.text();
    changed(flags.name);
  };
  bgPIC.onMouseMove = [this](ui::MouseEvent&) {
    common::ApplyBackgroundRule(buttons_);
    program_.editor.scenarioEditorOpen = true;
    paint();
  };
  wireHovers();
  wireClicks();
}

void Form3::wireHovers() {
  static constexpr common::ButtonHover kHovers[] = {
      {b::selpic, {b::selclip}},           {b::selclip, {b::selpic}},          {b::selflt1, {b::selwx1}},
      {b::selwx1, {b::selflt1}},           {b::cancel3, {b::help3, b::ok3}},   {b::help3, {b::cancel3, b::ok3}},
      {b::ok3, {b::cancel3, b::help3}},
  };
  for (const common::ButtonHover& h : kHovers) {
    common::ButtonBox(*this, buttons_, h.button).onMouseMove = [this, &h](ui::MouseEvent&) { hover(h.button, h.neighbours); };
  }
}

void Form3::wireClicks() {
  struct Click {
    std::size_t button;
    void (*action)(Form3&);
  };
  static constexpr Click kClicks[] = {
      {b::selpic, [](Form3& w) { w.pickPicture(); }},
      {b::selclip, [](Form3& w) { w.pastePicture(); }},
      {b::selflt1, [](Form3& w) { OpenChooserForFiles(w.program_, ListMode::FlightForScenario); }},
      {b::selwx1, [](Form3& w) { OpenChooserForFiles(w.program_, ListMode::WeatherForScenario); }},
      {b::help3, [](Form3& w) { w.clickHelp(); }},
      {b::ok3, [](Form3& w) { w.clickOk(); }},
      {b::cancel3, [](Form3& w) { w.clickCancel(); }},
  };
  for (const Click& c : kClicks) {
    common::ButtonBox(*this, buttons_, c.button).onClick = [this, &c] {
      if (common::ApplyClickRule(program_, buttons_[c.button])) c.action(*this);
    };
  }
}

// Every change counts, also one that empties a box or puts a label back to its prompt.
void Form3::changed(bool& flag) {
  auto& flags = program_.editor.doneFlags;
  flag = true;
  if (Label1.caption() != kFlightPrompt) flags.flight = true;
  if (Label2.caption() != kWeatherPrompt) flags.weather = true;
  if (flags.allDone()) {
    common::SetButtonState(buttons_[b::ok3], common::kButtonEnabled);
    paint();
  }
}

void Form3::showNewScenario() {
  Label1.setCaption(kFlightPrompt);
  Label2.setCaption(kWeatherPrompt);
  Label1.setEnabled(false);
  Label2.setEnabled(false);
  Text1.setText("Enter text for the scenario description in this area");
  Text2.setText("Enter Scenario Name Here");
  FrameScenarioPicture(program_, *this);
}

void Form3::showOpenedScenario() {
  Label1.setEnabled(true);
  Label1.setCaption(program_.currentFile);
  Label2.setEnabled(true);
  Label2.setCaption(program_.editor.scenarioWeatherFile);
  FrameScenarioPicture(program_, *this);
  Text2.setText(program_.editor.scenarioName);
  Text1.setText(program_.mainWindow.scenarioDescription);
}

void Form3::deliverFlight(const std::string& line) {
  Label1.setEnabled(true);
  program_.editor.doneFlags.flight = true;
  Label1.setCaption(line);
  bgPIC.refresh();
  program_.currentFile = line;
}

void Form3::deliverWeather(const std::string& line) {
  Label2.setEnabled(true);
  program_.editor.doneFlags.weather = true;
  Label2.setCaption(line);
  program_.editor.scenarioWeatherFile = line;
}

void Form3::pickPicture() {
  auto chosen = program_.platform().openFileDialog({"Select Bitmap for Scenario", "Bitmap File", "Bitmaps |*.bmp"});
  if (!chosen) return;
  program_.editor.scenarioPicturePath = *chosen;
  FrameScenarioPicture(program_, *this);
}

void Form3::pastePicture() {
  if (program_.platform().clipboardHasBitmap()) PasteScenarioPicture(program_, *this);
}

void Form3::clickHelp() {
  if (const char* topic = HelpTopicFor(program_.editor.scenarioEditMode)) {
    program_.platform().showHelp(program_.programPath(topic));
  }
}

void Form3::clickOk() {
  program_.currentFile = Label1.caption();
  program_.editor.scenarioWeatherFile = Label2.caption();
  if (Text2.text().empty()) program_.editor.scenarioName = "Aerolume";
  const bool modified = program_.editor.scenarioEditMode == EditorMode::Mod;
  if (!SaveScenario(program_, *this, modified ? ScenarioSave::Modified : ScenarioSave::New)) {
    // The user keeps the name, description, picture and choices to correct and try again.
    program_.platform().messageBox(kSaveFailed, platform::MessageBoxButtons::Ok);
    return;
  }
  Form1& main = program_.form1();
  main.relistScenarios();
  program_.editor.doneFlags.setAll(false);
  common::ShowMessage(program_, common::MessageKind::Information, common::kMessageScenarioSaved);
  main.forgetScenarioAndFiles();
  program_.unloadForm3();
}

void Form3::clickCancel() {
  if (program_.editor.scenarioEditMode == EditorMode::Mod) RemoveExtractedCopies(program_);
  program_.editor.doneFlags.setAll(false);
  common::SetButtonState(buttons_[b::ok3], common::kButtonDisabled);
  paint();
  program_.unloadForm3();
}

}  // namespace alm::scenarios
