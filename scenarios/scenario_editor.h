// The scenario editor: name, description, picture, flight and weather of a new or modified scenario.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::scenarios {

class ScenariosContext;


// Form3: the scenario editor.
class Form3 : public ui::Form {
 public:
  explicit Form3(ScenariosContext& program);

  ui::PictureBox& bgPIC;
  ui::TextBox& Text2;
  ui::TextBox& Text1;
  ui::PictureBox& Picture1;
  ui::PictureBox& Picture2;
  ui::Image& Image1;
  ui::PictureBox& selpicPIC;
  ui::PictureBox& selclipPIC;
  ui::PictureBox& selflt1PIC;
  ui::PictureBox& selwx1PIC;
  ui::Label& Label1;
  ui::Label& Label2;
  ui::PictureBox& cancel3PIC;
  ui::PictureBox& help3PIC;
  ui::PictureBox& ok3PIC;

  // The list chooser's deliveries in modes "Flight-Scn" and "Weather-Scn".
  void deliverFlight(const std::string& line);
  void deliverWeather(const std::string& line);
  // The prompts and placeholder texts of a new scenario.
  void showNewScenario();

 private:
  void onLoadWindow();
  void onActivateWindow();
  void wireHandlers();
  void changed(short& flag);
  void pickPicture();
  void pastePicture();
  void clickHelp();
  void clickOk();
  void clickCancel();
  void hover(std::size_t button, std::initializer_list<std::size_t> neighbours);
  void paint();

  ScenariosContext& program_;
};

}  // namespace alm::scenarios
