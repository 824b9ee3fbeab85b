#include "scenarios/main_window.h"

#include <cmath>

#include "common/message_table.h"
#include "common/message_window.h"
#include "common/picture_files.h"
#include "common/screen_scaling.h"
#include "scenarios/fly_procedures.h"
#include "scenarios/list_chooser.h"
#include "scenarios/main_window_buttons.h"
#include "scenarios/scenario_editing.h"
#include "scenarios/scenario_editor.h"
#include "scenarios/scenario_editor_buttons.h"
#include "scenarios/scenario_file.h"
#include "scenarios/scenario_preview.h"
#include "scenarios/scenarios_context.h"
#include "scenarios/set_aside.h"
#include "simulator/settings_window.h"
#include "simulator/situation_redirect.h"
#include "ui/control_design.h"

namespace alm::scenarios {
namespace {

namespace b = form1_buttons;

constexpr double kWidth = 9600;
constexpr double kHeight = 7200;
const gfx::Font kListFont{"MS Sans Serif", 9.75, false};
constexpr char kScenarioPattern[] = "\\Scenarios\\*.scn";
constexpr char kDeletedScenarioDescription[] = "Scenario Information";
constexpr char kNotYetForCfs2[] = "This feature is not yet available for Combat Flight Simulator 2.";
constexpr char kDeleteFailed[] =
    "Aerolume 2000 could not delete this Scenario file. It may be read-only or in use by another program.";

constexpr ui::WindowDesign kWindow{.width = kWidth, .height = kHeight, .caption = "Aerolume 2000",
                                   .showInTaskbar = true, .backColor = gfx::kWhite, .start = ui::StartPosition::CenterScreen};

// The window's design: every control's place, in twips.
constexpr ui::ControlDesign kLayout[] = {
    ui::Placed("alm1BG", {0, 0, kWidth, kHeight}),
    ui::Placed("scnLIST", {135, 1515, 4890, 2565}),
    ui::Placed("scnpicPIC", {5145, 255, 4200, 3150}),
    ui::Placed("scninfoLABEL", {5145, 3555, 4185, 2670}),
    ui::Placed("fltnameLABEL", {1695, 4575, 3285, 285}),
    ui::Placed("wxnameLABEL", {1695, 5145, 3285, 285}),
    // The spot that minimises the window.
    ui::Placed("Label1", {9360, 30, 225, 225}),
    ui::Placed("selfltPIC", {105, 4500, 1515, 405}),
    ui::Placed("selwxPIC", {105, 5070, 1515, 405}),
    ui::Placed("modscnPIC", {1590, 5655, 1740, 630}),
    ui::Placed("newscnPIC", {3330, 5655, 1740, 630}),
    ui::Placed("quickfltPIC", {705, 6465, 1800, 630}),
    ui::Placed("settingsPIC", {2775, 6465, 1800, 630}),
    ui::Placed("cancel1PIC", {6015, 6525, 1125, 510}),
    ui::Placed("help1PIC", {7140, 6525, 1125, 510}),
    ui::Placed("flyPIC", {8235, 6525, 1125, 510}),
};

// The first picture of each button at load, with its state.
struct FirstPicture {
  std::size_t button;
  short state;
  const char* picture;
};
constexpr FirstPicture kFirstPictures[] = {
    {b::selflt, 1, "selflt_e.bmp"},     {b::selwx, 1, "selwx_e.bmp"},       {b::modscn, 0, "modscn_d.bmp"},
    {b::newscn, 1, "newscn_e.bmp"},     {b::quickflt, 1, "quickflt_e.bmp"}, {b::settings, 1, "settings_e.bmp"},
    {b::cancel1, 1, "cancel1_e.bmp"},   {b::help1, 1, "help1_e.bmp"},       {b::fly, 0, "fly_d.bmp"},
};

ui::Label& CyanLabel(ui::Form& form, ui::PictureBox& parent, const char* name) {
  auto& label = form.add<ui::Label>(name, &parent);
  label.setFont(kListFont);
  label.setForeColor(gfx::kLightCyan);
  return label;
}

// Setting the caption raises the label's Change; a chosen file is shown enabled by then.
void ShowChosenFile(ui::Label& label, const std::string& file, const char* prompt) {
  if (file.empty()) {
    label.setCaption(prompt);
    label.setEnabled(false);
    return;
  }
  label.setEnabled(true);
  label.setCaption(file);
}

// Appends the scenario files matching the pattern beside the program ("\Scenarios\*.scn") to the
// list, each without its extension; the list is not cleared first.
void ListScenarios(ScenariosContext& program, ui::ListBox& list, const std::string& pattern) {
  for (const platform::FolderEntry& e : program.platform().listFolder(program.programFolder() + pattern)) {
    if (e.isFolder || e.isHidden || e.isSystem || e.name.size() < 4) continue;
    list.addItem(e.name.substr(0, e.name.size() - 4));
  }
}

}  // namespace

Form1::Form1(ScenariosContext& program)
    : ui::Form(program.ui(), "Form1"),
      alm1BG(add<ui::PictureBox>("alm1BG", nullptr)),
      scnLIST(add<ui::ListBox>("scnLIST", nullptr)),
      scnpicPIC(add<ui::PictureBox>("scnpicPIC", &alm1BG)),
      scninfoLABEL(CyanLabel(*this, alm1BG, "scninfoLABEL")),
      fltnameLABEL(CyanLabel(*this, alm1BG, "fltnameLABEL")),
      wxnameLABEL(CyanLabel(*this, alm1BG, "wxnameLABEL")),
      Label1(add<ui::Label>("Label1", &alm1BG)),
      selfltPIC(add<ui::PictureBox>("selfltPIC", &alm1BG)),
      selwxPIC(add<ui::PictureBox>("selwxPIC", &alm1BG)),
      modscnPIC(add<ui::PictureBox>("modscnPIC", &alm1BG)),
      newscnPIC(add<ui::PictureBox>("newscnPIC", &alm1BG)),
      quickfltPIC(add<ui::PictureBox>("quickfltPIC", &alm1BG)),
      settingsPIC(add<ui::PictureBox>("settingsPIC", &alm1BG)),
      cancel1PIC(add<ui::PictureBox>("cancel1PIC", &alm1BG)),
      help1PIC(add<ui::PictureBox>("help1PIC", &alm1BG)),
      flyPIC(add<ui::PictureBox>("flyPIC", &alm1BG)),
      program_(program),
      buttons_(program.form1Buttons) {
  ui::ApplyWindowDesign(*this, kWindow);
  ui::PlaceControls(*this, kLayout);
  dressControls();
  showChosenFiles();
  wireEvents();
}

void Form1::dressControls() {
  scnLIST.setSorted(true);
  scnLIST.setBackColor(gfx::kBlack);
  scnLIST.setForeColor(gfx::kLightCyan);
  scnLIST.setFont(kListFont);
  scnLIST.setIntegralHeight(false);
  scnpicPIC.setScaleMode(ui::ScaleMode::Pixel);
  scnpicPIC.setBackColor(gfx::kBlack);
  scninfoLABEL.setBackColor(gfx::kBlack);
  showScenarioDescription();
  for (ui::Label* label : {&fltnameLABEL, &wxnameLABEL, &Label1}) label->setTransparent(true);
}

void Form1::wireEvents() {
  onLoad = [this] { onLoadWindow(); };
  onActivate = [this] { onActivateWindow(); };
  // A close from the task bar or the keyboard ends the program the orderly way, so the simulator's
  // starting situation is restored.
  onCloseRequest = [this] { simulator::ExitProgram(program_); };
  fltnameLABEL.onChange = [this] { onFileLabelChanged(fltnameLABEL, kFlightPrompt); };
  wxnameLABEL.onChange = [this] { onFileLabelChanged(wxnameLABEL, kWeatherPrompt); };
  Label1.onClick = [this] {
    common::PlayClickSound(program_);
    minimize();
  };
  wireHovers();
  wireClicks();
  wireList();
  alm1BG.onMouseDown = [this](ui::MouseEvent& e) { onBackgroundDown(e); };
  alm1BG.onMouseMove = [this](ui::MouseEvent& e) { onBackgroundMove(e); };
  alm1BG.onMouseUp = [this](ui::MouseEvent&) { dragging_ = false; };
}

void Form1::onLoadWindow() {
  program_.mainWindow.scenarioFltName = kFlightPrompt;
  program_.mainWindow.scenarioWxName = kWeatherPrompt;
  common::ScaleFormToScreen(program_, *this);
  common::LoadPictureIntoBox(program_.platform(), alm1BG, program_.programPath("Images\\alm1BG.bmp"));
  // The placeholder until a scenario is selected.
  common::LoadPictureIntoBox(program_.platform(), scnpicPIC, program_.programPath("Images\\Test.bmp"));
  for (const FirstPicture& f : kFirstPictures) {
    common::InitButton(program_, buttons_, f.button, *this, f.state, f.picture);
  }
  ListScenarios(program_, scnLIST, kScenarioPattern);
  program_.mainWindow.flyMode = FlyMode::Selection;
  if (program_.product.useCfs2) common::InitButton(program_, buttons_, b::fly, *this, 1, "fly_e.bmp");
}

// In Combat Flight Simulator 2 mode the scenario and quick-flight features only say so.
bool Form1::notYetForCfs2() {
  if (!program_.product.useCfs2) return false;
  program_.platform().messageBox(kNotYetForCfs2, platform::MessageBoxButtons::Ok);
  return true;
}

void Form1::clickFly() {
  if (program_.product.useCfs2) {
    // The other simulator takes over at once; its starting situation stays redirected and the next
    // start-up repairs it.
    program_.platform().shellOpen(program_.simulator.simFolder + "\\cfs2.exe", "", program_.simulator.simFolder);
    program_.platform().endProgram();
    return;
  }
  if (!common::ApplyClickRule(program_, buttons_[b::fly])) return;
  if (program_.mainWindow.flyMode == FlyMode::Scenario) {
    FlyScenario(program_);
  } else {
    FlySelection(program_);
  }
}

// The mode is set before anything touches the editor: touching it loads it, and its load reads the
// mode. The flags are cleared last, since setting the texts counts as editing them.
void Form1::newScenario() {
  // A new scenario ends an editing in progress: the copies it unpacked go, the user's files return.
  RemoveExtractedCopies(program_);
  program_.editor.scenarioEditMode = EditorMode::New;
  Form3& editor = program_.form3();
  program_.editor.scenarioPicturePath = program_.programPath("Images\\test.bmp");
  editor.showNewScenario();
  program_.editor.doneFlags.setAll(false);
  editor.bringToFront();
  editor.show();
}

void Form1::modifyScenario() {
  program_.editor.scenarioEditMode = EditorMode::Mod;
  program_.editor.doneFlags.setAll(true);
  if (!OpenScenarioForEditing(program_)) {
    // Whatever the editor held belongs to another scenario; OK must not save it under any name.
    program_.unloadForm3();
    return;
  }
  Form3& editor = program_.form3();
  editor.bringToFront();
  editor.show();
  program_.form3Buttons[form3_buttons::ok3].state = common::kButtonEnabled;
}

void Form1::clickScenario() {
  scnLIST.refresh();
  const std::string item = scnLIST.text();
  program_.mainWindow.chosenScenario = item;
  program_.mainWindow.scenarioFltName = item + ".FLT";
  program_.mainWindow.scenarioWxName = item + ".WX";
  if (item.empty()) return;
  ShowScenarioPreview(program_, *this, item + ".scn");
  program_.mainWindow.selectedScenarioFile = item + ".scn";
  common::SetButtonState(buttons_[b::fly], common::kButtonEnabled);
  common::SetButtonState(buttons_[b::modscn], common::kButtonEnabled);
  paint();
  program_.mainWindow.flyMode = FlyMode::Scenario;
  forgetChosenFiles();
}

void Form1::onListKeyPress(ui::KeyPressEvent& e) {
  if (e.keyAscii != 'd' && e.keyAscii != 'D') return;
  const std::string item = scnLIST.text();
  if (item.empty()) return;
  if (!common::ShowMessage(program_, common::MessageKind::Question, common::kMessageDeleteScenario)) return;
  // A file that cannot be removed keeps its entry, and the user is told.
  if (!program_.platform().deleteFile(ScenarioPath(program_, item + ".scn"))) {
    program_.platform().messageBox(kDeleteFailed, platform::MessageBoxButtons::Ok);
    return;
  }
  relistScenarios();
  common::LoadPictureIntoBox(program_.platform(), scnpicPIC, program_.programPath("Images\\Test.bmp"));
  program_.mainWindow.scenarioDescription = kDeletedScenarioDescription;
  showScenarioDescription();
  common::SetButtonState(buttons_[b::modscn], common::kButtonDisabled);
  paint();
  program_.mainWindow.flyMode = FlyMode::Selection;
}

// The right button forgets the selected scenario and any chosen flight and weather.
void Form1::forgetSelection() {
  modscnPIC.setFocus();
  forgetScenarioAndFiles();
}

void Form1::forgetScenarioAndFiles() {
  common::SetButtonState(buttons_[b::modscn], common::kButtonDisabled);
  paint();
  forgetChosenScenario();
  forgetChosenFiles();
  program_.mainWindow.flyMode = FlyMode::Selection;
}

void Form1::relistScenarios() {
  scnLIST.clear();
  program_.mainWindow.chosenScenario.clear();
  ListScenarios(program_, scnLIST, kScenarioPattern);
}

void Form1::forgetChosenScenario() {
  scnLIST.setListIndex(-1);
  program_.mainWindow.chosenScenario.clear();
}

void Form1::forgetChosenFiles() {
  program_.mainWindow.chosenFlight.clear();
  program_.mainWindow.chosenWeather.clear();
  showChosenFiles();
}

// A label shows its file, or while none is chosen its prompt, greyed.
void Form1::showChosenFiles() {
  const MainWindowState& state = program_.mainWindow;
  ShowChosenFile(fltnameLABEL, state.chosenFlight, kFlightPrompt);
  ShowChosenFile(wxnameLABEL, state.chosenWeather, kWeatherPrompt);
}

void Form1::showScenarioDescription() { scninfoLABEL.setCaption(program_.mainWindow.scenarioDescription); }

// Choosing a flight or weather file leaves fly-scenario mode; a label put back to its prompt does not.
void Form1::onFileLabelChanged(const ui::Label& label, const char* prompt) {
  if (label.caption() == prompt) return;
  common::SetButtonState(buttons_[b::modscn], common::kButtonDisabled);
  paint();
  forgetChosenScenario();
  program_.mainWindow.flyMode = FlyMode::Selection;
}

void Form1::onActivateWindow() {
  if (scnLIST.visible() && scnLIST.enabled()) scnLIST.setFocus();
  paint();
}

void Form1::paint() { common::PaintButtons(program_, buttons_, *this); }

void Form1::hover(std::size_t button, std::initializer_list<std::size_t> neighbours) {
  common::ApplyHoverRule(buttons_, button, neighbours);
  paint();
}

void Form1::wireHovers() {
  static constexpr common::ButtonHover kHovers[] = {
      {b::selflt, {}},   {b::selwx, {}},    {b::modscn, {b::newscn}},         {b::newscn, {b::modscn}},
      {b::quickflt, {}}, {b::settings, {}}, {b::cancel1, {b::help1, b::fly}}, {b::help1, {b::cancel1, b::fly}},
      {b::fly, {b::help1, b::cancel1}},
  };
  for (const common::ButtonHover& h : kHovers) {
    common::ButtonBox(*this, buttons_, h.button).onMouseMove = [this, &h](ui::MouseEvent&) { hover(h.button, h.neighbours); };
  }
}

void Form1::wireClicks() {
  // The scenario and quick-flight features ask first whether the product has them.
  struct Click {
    std::size_t button;
    bool notForCfs2;
    void (*action)(Form1&);
  };
  static constexpr Click kClicks[] = {
      {b::selflt, false, [](Form1& w) { OpenChooserForFiles(w.program_, ListMode::Flight); }},
      {b::selwx, false, [](Form1& w) { OpenChooserForFiles(w.program_, ListMode::Weather); }},
      {b::settings, false, [](Form1& w) { w.program_.form5().show(&w); }},
      {b::cancel1, false, [](Form1& w) { simulator::ExitProgram(w.program_); }},
      {b::help1, false, [](Form1& w) { w.program_.platform().showHelp(w.program_.programPath("aerolume.chm")); }},
      {b::newscn, true, [](Form1& w) { w.newScenario(); }},
      {b::modscn, true, [](Form1& w) { w.modifyScenario(); }},
      {b::quickflt, true, [](Form1& w) { w.program_.showQuickFlight(); }},
  };
  for (const Click& c : kClicks) {
    common::ButtonBox(*this, buttons_, c.button).onClick = [this, &c] {
      if (c.notForCfs2 && notYetForCfs2()) return;
      if (common::ApplyClickRule(program_, buttons_[c.button])) c.action(*this);
    };
  }
  flyPIC.onClick = [this] { clickFly(); };
}

void Form1::wireList() {
  scnLIST.onClick = [this] { clickScenario(); };
  scnLIST.onDblClick = [this] {
    if (notYetForCfs2()) return;
    if (buttons_[b::fly].state != common::kButtonDisabled) clickFly();
  };
  scnLIST.onKeyPress = [this](ui::KeyPressEvent& e) { onListKeyPress(e); };
  scnLIST.onMouseUp = [this](ui::MouseEvent& e) {
    if (e.button == ui::kRightButton) forgetSelection();
  };
}

void Form1::onBackgroundDown(ui::MouseEvent& e) {
  grabX_ = static_cast<short>(std::nearbyint(e.x));
  grabY_ = static_cast<short>(std::nearbyint(e.y));
  dragging_ = true;
}

void Form1::onBackgroundMove(ui::MouseEvent& e) {
  if (e.button == ui::kLeftButton) {
    if (dragging_) move(left() + e.x - grabX_, top() + e.y - grabY_);
    return;
  }
  common::ApplyBackgroundRule(buttons_);
  paint();
}

}  // namespace alm::scenarios
