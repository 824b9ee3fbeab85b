#include "simulator/settings_window.h"

#include "common/ini_files.h"
#include "common/message_table.h"
#include "common/message_window.h"
#include "common/picture_files.h"
#include "common/screen_scaling.h"
#include "simulator/settings_window_buttons.h"
#include "simulator/simulator_context.h"
#include "ui/control_design.h"

namespace alm::simulator {
namespace {

namespace b = form5_buttons;

constexpr double kWidth = 9600;
constexpr double kHeight = 7200;
const gfx::Font kBoxFont{"MS Sans Serif", 9.75, false};
constexpr gfx::Color kOptionBlue = gfx::Rgb(0, 0, 146);

constexpr ui::WindowDesign kWindow{.width = kWidth, .height = kHeight, .caption = "Aerolume 2000"};

// The window's design: every control's place, in twips.
constexpr ui::ControlDesign kLayout[] = {
    ui::Placed("SettingsBG", {0, 0, kWidth, kHeight}),
    ui::Placed("chngdirPIC", {195, 510, 2700, 405}),
    ui::Placed("dirLABEL", {2940, 570, 6435, 300}),
    ui::Placed("puf1PIC", {600, 1380, 2100, 2100}),
    ui::Placed("puf2PIC", {2700, 1380, 2100, 2100}),
    ui::Placed("puf3PIC", {4800, 1380, 2100, 2100}),
    ui::Placed("puf2000PIC", {6900, 1380, 2100, 2100}),
    ui::Placed("reg1PIC", {600, 4095, 2100, 2100}),
    ui::Placed("reg2PIC", {2700, 4095, 2100, 2100}),
    ui::Placed("reg3PIC", {4800, 4095, 2100, 2100}),
    ui::Placed("reg2000PIC", {6900, 4095, 2100, 2100}),
    ui::Placed("CheckBox1", {405, 6480, 2580, 330}),
    ui::Placed("CheckBox2", {2355, 6480, 2580, 330}),
    ui::Placed("contrailsCHECK", {405, 6780, 2580, 330}),
    ui::Placed("CheckBox3", {2355, 6780, 2580, 330}),
    ui::Placed("Check1", {4230, 6420, 1650, 435}),
    ui::Placed("cancel4PIC", {6015, 6540, 1125, 510}),
    ui::Placed("help4PIC", {7140, 6540, 1095, 510}),
    ui::Placed("ok4PIC", {8235, 6540, 1125, 510}),
};

constexpr std::size_t kThreeDimensionalRow[] = {b::puf1, b::puf2, b::puf3, b::puf2000};
constexpr std::size_t kRegularRow[] = {b::reg1, b::reg2, b::reg3, b::reg2000};

// The pictures shown right after load, in the order they are loaded; they do not follow the states.
struct FirstPicture {
  std::size_t button;
  const char* picture;
};
constexpr FirstPicture kFirstPictures[] = {
    {b::cancel4, "cancel1_e.bmp"}, {b::help4, "help1_e.bmp"},     {b::ok4, "popok_e.bmp"},
    {b::chngdir, "chngdir_e.bmp"}, {b::puf1, "puf1_d.bmp"},       {b::puf2, "puf2_d.bmp"},
    {b::puf3, "puf3_d.bmp"},       {b::puf2000, "puf2000_e.bmp"}, {b::reg1, "reg1_d.bmp"},
    {b::reg2, "reg2_d.bmp"},       {b::reg3, "reg3_d.bmp"},       {b::reg2000, "reg2000_e.bmp"},
};

constexpr char kChangeSimQuestion[] =
    "You have selected to change the use of Aerolume 2000 for either Flight Simulator 2000 or Combat Flight "
    "Simulator 2 Pacific Theater. Are you sure you want to make this change?";
constexpr char kRestartNotice[] =
    "Aerolume must be restarted. We will now exit. Please restart and make the new selection in the dialog box "
    "which will appear on startup.";

ui::CheckBox& OptionBox(ui::Form& form, ui::PictureBox& parent, const char* name, const char* caption) {
  auto& box = form.add<ui::CheckBox>(name, &parent);
  box.setCaption(caption);
  box.setBackColor(kOptionBlue);
  box.setForeColor(gfx::kWhite);
  box.setFont(kBoxFont);
  return box;
}

// The row's record of a set number 1 to 4 gets state 1 and the others 0; another number leaves it.
void ShowWrittenSet(common::ButtonFamily& family, const std::size_t (&row)[4], short set) {
  if (set < 1 || set > 4) return;
  for (std::size_t i = 0; i < 4; ++i) family[row[i]].state = (static_cast<short>(i + 1) == set) ? 1 : 0;
}

short ChosenSet(const common::ButtonFamily& family, const std::size_t (&row)[4]) {
  for (std::size_t i = 0; i < 4; ++i) {
    if (family[row[i]].state == common::kButtonEnabled) return static_cast<short>(i + 1);
  }
  return 0;
}

bool IsInRow(const std::size_t (&row)[4], std::size_t button) {
  for (std::size_t r : row) {
    if (r == button) return true;
  }
  return false;
}

}  // namespace

Form5::Form5(SimulatorContext& program)
    : ui::Form(program.ui(), "Form5"),
      SettingsBG(add<ui::PictureBox>("SettingsBG", nullptr)),
      chngdirPIC(add<ui::PictureBox>("chngdirPIC", &SettingsBG)),
      dirLABEL(add<ui::Label>("dirLABEL", &SettingsBG)),
      puf1PIC(add<ui::PictureBox>("puf1PIC", &SettingsBG)),
      puf2PIC(add<ui::PictureBox>("puf2PIC", &SettingsBG)),
      puf3PIC(add<ui::PictureBox>("puf3PIC", &SettingsBG)),
      puf2000PIC(add<ui::PictureBox>("puf2000PIC", &SettingsBG)),
      reg1PIC(add<ui::PictureBox>("reg1PIC", &SettingsBG)),
      reg2PIC(add<ui::PictureBox>("reg2PIC", &SettingsBG)),
      reg3PIC(add<ui::PictureBox>("reg3PIC", &SettingsBG)),
      reg2000PIC(add<ui::PictureBox>("reg2000PIC", &SettingsBG)),
      CheckBox1(OptionBox(*this, SettingsBG, "CheckBox1", "Set ATIS on QF")),
      CheckBox2(OptionBox(*this, SettingsBG, "CheckBox2", "New Overcast")),
      contrailsCHECK(OptionBox(*this, SettingsBG, "contrailsCHECK", "Add Jet Trails")),
      CheckBox3(OptionBox(*this, SettingsBG, "CheckBox3", "Add Fog to Sky")),
      Check1(OptionBox(*this, SettingsBG, "Check1", "Change Sim")),
      cancel4PIC(add<ui::PictureBox>("cancel4PIC", &SettingsBG)),
      help4PIC(add<ui::PictureBox>("help4PIC", &SettingsBG)),
      ok4PIC(add<ui::PictureBox>("ok4PIC", &SettingsBG)),
      program_(program),
      buttons_(program.form5Buttons) {
  ui::ApplyWindowDesign(*this, kWindow);
  ui::PlaceControls(*this, kLayout);
  dressControls();
  onLoad = [this] { onLoadWindow(); };
  onActivate = [this] { onActivateWindow(); };
  wireHandlers();
}

void Form5::dressControls() {
  dirLABEL.setBackColor(gfx::kBlack);
  dirLABEL.setForeColor(gfx::kLightCyan);
  dirLABEL.setFont(kBoxFont);
  dirLABEL.setCaption("C:\\Program Files\\Microsoft Games\\Flight Simulator\\FS2000\\");
  // The design state, set before any handler is wired so it writes nothing.
  CheckBox2.setValue(1);
}

void Form5::onLoadWindow() {
  common::ScaleFormToScreen(program_, *this);
  common::LoadPictureIntoBox(program_.platform(), SettingsBG, program_.programPath("Images\\Settings_BG.bmp"));
  common::ButtonFamily& family = buttons_;
  for (std::size_t r : kThreeDimensionalRow) family[r].state = 0;
  for (std::size_t r : kRegularRow) family[r].state = 0;
  ShowWrittenSet(family, kThreeDimensionalRow, program_.simulator.cloud3dSet);
  ShowWrittenSet(family, kRegularRow, program_.simulator.cloudRegSet);
  for (std::size_t r : {b::chngdir, b::ok4, b::cancel4, b::help4}) family[r].state = common::kButtonEnabled;
  for (const FirstPicture& f : kFirstPictures) {
    common::InitButton(program_, family, f.button, *this, family[f.button].state, f.picture);
  }
}

void Form5::onActivateWindow() {
  common::ButtonFamily& family = buttons_;
  ShowWrittenSet(family, kThreeDimensionalRow, program_.simulator.cloud3dSet);
  ShowWrittenSet(family, kRegularRow, program_.simulator.cloudRegSet);
  for (std::size_t r : kThreeDimensionalRow) family[r].savedState = family[r].state;
  for (std::size_t r : kRegularRow) family[r].savedState = family[r].state;
  paint();
}

void Form5::paint() { common::PaintButtons(program_, buttons_, *this); }

void Form5::hover(std::size_t button, std::initializer_list<std::size_t> neighbours, bool cloudSet) {
  common::ButtonFamily& family = buttons_;
  if (!cloudSet && neighbours.size() == 0 && family[button].state == common::kButtonDisabled) return;
  common::ApplyHoverRule(family, button, neighbours, cloudSet);
  paint();
}

void Form5::wireHandlers() {
  SettingsBG.onMouseMove = [this](ui::MouseEvent&) {
    common::ApplyBackgroundRule(buttons_);
    paint();
  };
  static constexpr common::ButtonHover kHovers[] = {
      {b::ok4, {b::help4, b::cancel4}}, {b::help4, {b::cancel4, b::ok4}}, {b::cancel4, {b::help4, b::ok4}},
      {b::chngdir, {}}};
  for (const common::ButtonHover& h : kHovers) {
    common::ButtonBox(*this, buttons_, h.button).onMouseMove = [this, &h](ui::MouseEvent&) { hover(h.button, h.neighbours); };
  }
  wireCloudSetButtons();
  wireOptions();
  chngdirPIC.onClick = [this] { changeFolder(); };
  ok4PIC.onClick = [this] { clickOk(); };
  help4PIC.onClick = [this] { clickHelp(); };
  cancel4PIC.onClick = [this] { clickCancel(); };
}

// Each option is written to the settings file as it is clicked.
void Form5::wireOptions() {
  CheckBox1.onClick = [this] {
    program_.simulator.atisOnQuickFlight = CheckBox1.value() == 1;
    saveOption("ATIS", CheckBox1);
  };
  CheckBox2.onClick = [this] { saveOption("OVERCAST", CheckBox2); };
  contrailsCHECK.onClick = [this] { saveOption("TRAILS", contrailsCHECK); };
  CheckBox3.onClick = [this] { saveOption("FOG", CheckBox3); };
  Check1.onClick = [this] { changeSim(); };
}

// A set's move puts the other sets of its row back to their saved state itself.
void Form5::wireCloudSetButtons() {
  static constexpr common::ButtonHover kCloudSets[] = {
      {b::puf1, {b::puf2, b::puf3, b::puf2000}}, {b::puf2, {b::puf1, b::puf3, b::puf2000}},
      {b::puf3, {b::puf1, b::puf2, b::puf2000}}, {b::puf2000, {b::puf1, b::puf2, b::puf3}},
      {b::reg1, {b::reg2, b::reg3, b::reg2000}}, {b::reg2, {b::reg1, b::reg3, b::reg2000}},
      {b::reg3, {b::reg1, b::reg2, b::reg2000}}, {b::reg2000, {b::reg1, b::reg2, b::reg3}},
  };
  for (const common::ButtonHover& c : kCloudSets) {
    ui::PictureBox& box = common::ButtonBox(*this, buttons_, c.button);
    box.onMouseMove = [this, &c](ui::MouseEvent&) {
      for (std::size_t n : c.neighbours) buttons_[n].state = buttons_[n].savedState;
      common::ApplyHoverRule(buttons_, c.button, {}, true);
      paint();
    };
    box.onClick = [this, &c] { chooseCloudSet(c.button); };
  }
}

// A silent choice among four: no sound, no state test, no painting.
void Form5::chooseCloudSet(std::size_t button) {
  common::ButtonFamily& family = buttons_;
  const auto& row = IsInRow(kThreeDimensionalRow, button) ? kThreeDimensionalRow : kRegularRow;
  for (std::size_t r : row) common::SetButtonState(family[r], r == button ? common::kButtonEnabled : common::kButtonDisabled);
}

void Form5::saveOption(const char* key, const ui::CheckBox& box) {
  std::string value = box.value() == 1 ? "1" : "0";
  common::WriteIniString(program_.platform(), "Main", key, value, program_.settingsFile());
}

void Form5::changeSim() {
  if (Check1.value() != 1) return;
  auto& platform = program_.platform();
  if (platform.messageBox(kChangeSimQuestion, platform::MessageBoxButtons::YesNo) != platform::MessageBoxAnswer::Yes) {
    Check1.setValue(0);
    return;
  }
  const std::string choice = program_.programPath("sim.cfg");
  if (platform.fileExists(choice)) platform.deleteFile(choice);
  platform.messageBox(kRestartNotice, platform::MessageBoxButtons::Ok);
  // The starting situation stays redirected on purpose: the next start-up repairs it for whichever
  // product the user picks then.
  platform.endProgram();
}

void Form5::changeFolder() {
  if (!common::ApplyClickRule(program_, buttons_[b::chngdir])) return;
  auto chosen = program_.platform().openFileDialog({"Select FS2000 Executable", "", "fs2000.exe |fs2000.exe"});
  if (!chosen) return;
  const auto slash = chosen->find_last_of('\\');
  if (slash == std::string::npos) return;
  program_.simulator.simFolder = chosen->substr(0, slash);
  dirLABEL.setCaption(program_.simulator.simFolder);
  dirLABEL.refresh();
  common::WriteIniPlain(program_.platform(), "MAIN", "FltSimPath", program_.simulator.simFolder, program_.settingsFile());
  dirLABEL.setCaption(program_.simulator.simFolder);
  dirLABEL.refresh();
}

void Form5::clickOk() {
  if (!common::ApplyClickRule(program_, buttons_[b::ok4])) return;
  if (WriteCloudTextures(program_)) {
    common::ShowMessage(program_, common::MessageKind::Information, common::kMessageCloudsReplaced);
  }
  hide();
}

void Form5::clickHelp() {
  if (!common::ApplyClickRule(program_, buttons_[b::help4])) return;
  program_.platform().showHelp(program_.programPath("aerolume.chm::/SetOverview.htm"));
}

void Form5::clickCancel() {
  if (!common::ApplyClickRule(program_, buttons_[b::cancel4])) return;
  hide();
}

void ShowSimFolderInSettings(SimulatorContext& program) {
  Form5& settings = program.form5();
  settings.dirLABEL.setCaption(program.simulator.simFolder);
  settings.dirLABEL.refresh();
}

CloudChoice ReadCloudChoice(SimulatorContext& program) {
  const common::ButtonFamily& family = program.form5Buttons;
  Form5& window = program.form5();
  CloudChoice c;
  c.threeDimensionalSet = ChosenSet(family, kThreeDimensionalRow);
  c.regularSet = ChosenSet(family, kRegularRow);
  c.newOvercast = window.CheckBox2.value() == 1;
  c.fog = window.CheckBox3.value() == 1;
  c.jetTrails = window.contrailsCHECK.value() == 1;
  return c;
}

}  // namespace alm::simulator
