// The main window: the scenario library, the chosen flight and weather, and the buttons that open
// every other window, fly and end the program.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::scenarios {

class ScenariosContext;

// Form1: the main window.
class Form1 : public ui::Form {
 public:
  explicit Form1(ScenariosContext& program);

  ui::PictureBox& alm1BG;
  ui::ListBox& scnLIST;
  ui::PictureBox& scnpicPIC;
  ui::Label& scninfoLABEL;
  ui::Label& fltnameLABEL;
  ui::Label& wxnameLABEL;
  ui::Label& Label1;
  ui::PictureBox& selfltPIC;
  ui::PictureBox& selwxPIC;
  ui::PictureBox& modscnPIC;
  ui::PictureBox& newscnPIC;
  ui::PictureBox& quickfltPIC;
  ui::PictureBox& settingsPIC;
  ui::PictureBox& cancel1PIC;
  ui::PictureBox& help1PIC;
  ui::PictureBox& flyPIC;

  // Shows the chosen flight and weather of the state, or their prompts.
  void showChosenFiles();
  // Lists the scenario files anew.
  void relistScenarios();
  // Forgets the selected scenario and the chosen flight and weather, as after a scenario is saved.
  void forgetScenarioAndFiles();
  // Shows the scenario description of the state.
  void showScenarioDescription();

 private:
  void onLoadWindow();
  void onActivateWindow();
  void wireButtons();
  void hover(std::size_t button, std::initializer_list<std::size_t> neighbours);
  void onFileLabelChanged(const ui::Label& label, const char* prompt);
  bool notYetForCfs2();
  void newScenario();
  void modifyScenario();
  void clickFly();
  void clickScenario();
  void onListKeyPress(ui::KeyPressEvent& e);
  void forgetSelection();
  void forgetChosenFiles();
  void forgetChosenScenario();
  void onBackgroundDown(ui::MouseEvent& e);
  void onBackgroundMove(ui::MouseEvent& e);
  void paint();

  ScenariosContext& program_;
  // The drag's grab point in twips.
  short grabX_ = 0;
  short grabY_ = 0;
  bool dragging_ = false;
};

}  // namespace alm::scenarios
