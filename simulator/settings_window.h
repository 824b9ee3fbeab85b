// The settings window: cloud sets and options, the simulator folder and the product.
#pragma once

#include "simulator/cloud_writer.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::common {
class ButtonFamily;
}

namespace alm::simulator {

class SimulatorContext;

// Form5: the settings window.
class Form5 : public ui::Form {
 public:
  explicit Form5(SimulatorContext& program);

  ui::PictureBox& SettingsBG;
  ui::PictureBox& chngdirPIC;
  ui::Label& dirLABEL;
  ui::PictureBox& puf1PIC;
  ui::PictureBox& puf2PIC;
  ui::PictureBox& puf3PIC;
  ui::PictureBox& puf2000PIC;
  ui::PictureBox& reg1PIC;
  ui::PictureBox& reg2PIC;
  ui::PictureBox& reg3PIC;
  ui::PictureBox& reg2000PIC;
  ui::CheckBox& CheckBox1;       // "Set ATIS on QF"
  ui::CheckBox& CheckBox2;       // "New Overcast"
  ui::CheckBox& contrailsCHECK;  // "Add Jet Trails"
  ui::CheckBox& CheckBox3;       // "Add Fog to Sky"
  ui::CheckBox& Check1;          // "Change Sim"
  ui::PictureBox& cancel4PIC;
  ui::PictureBox& help4PIC;
  ui::PictureBox& ok4PIC;

 private:
  void onLoadWindow();
  void onActivateWindow();
  void dressControls();
  void wireHandlers();
  void wireCloudSetButtons();
  void wireOptions();
  void chooseCloudSet(std::size_t button);
  void saveOption(const char* key, const ui::CheckBox& box);
  void changeSim();
  void changeFolder();
  void clickOk();
  void clickHelp();
  void clickCancel();
  void hover(std::size_t button, std::initializer_list<std::size_t> neighbours, bool cloudSet = false);
  void paint();

  SimulatorContext& program_;
  common::ButtonFamily& buttons_;  // the window's picture buttons, kept by the program
};

// The choice the settings window shows: the first chosen set of each row and the three options.
CloudChoice ReadCloudChoice(SimulatorContext& program);
// Shows simFolder in the window's folder label.
void ShowSimFolderInSettings(SimulatorContext& program);

}  // namespace alm::simulator
