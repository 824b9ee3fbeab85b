// The list chooser: one modal window that picks a flight, a weather file or an aircraft title.
#pragma once

#include "scenarios/scenarios_state.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::scenarios {

class ScenariosContext;

// Form2: the list chooser.
class Form2 : public ui::Form {
 public:
  explicit Form2(ScenariosContext& program);

  ui::PictureBox& fltbgPIC;
  ui::ListBox& List1;
  ui::PictureBox& cancel2PIC;
  ui::PictureBox& help2PIC;
  ui::PictureBox& ok2PIC;

  // Shows the chooser's lines of the state in the list.
  void showLines();

 private:
  void onLoadWindow();
  void onActivateWindow();
  void clickLine();
  void clickOk();
  void deliver(const std::string& line);
  void followUp();
  void clickCancel();
  void clickHelp();
  void hover(std::size_t button, std::initializer_list<std::size_t> neighbours);
  void paint();

  ScenariosContext& program_;
};

// Lists what the mode asks for (the Pilots folder's flight or weather files, or the installed
// aircraft's titles), sets the mode and shows the chooser modally.
void OpenChooserForFiles(ScenariosContext& program, ListMode mode);
void OpenChooserForAircraft(ScenariosContext& program, ListMode mode);

}  // namespace alm::scenarios
