// The scenario editor: name, description, picture, flight and weather of a new or modified scenario.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "gfx/pixel_rect.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::common {
class ButtonFamily;
}

namespace alm::scenarios {

class ScenariosContext;


// What the frame shows, from which picture file and at which places of its three controls; framing
// the same file at the same places again gives the same picture, which needs no decoding,
// stretching or encoding then.
struct FramedPicture {
  std::vector<std::uint8_t> source;      // the picture file's bytes
  std::array<gfx::PixelRect, 3> places;  // Picture1, Image1, Picture2
  std::vector<std::uint8_t> bmp;         // Picture2 as the BMP file it is saved as
};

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

  // The list chooser's deliveries for a scenario.
  void deliverFlight(const std::string& line);
  void deliverWeather(const std::string& line);
  // The prompts and placeholder texts of a new scenario, and the picture of scenarioPicturePath.
  void showNewScenario();
  // The files, picture, name and description of the scenario opened for editing.
  void showOpenedScenario();

  // Only the framing writes it; the frame's controls hold what it says.
  std::optional<FramedPicture> framed;

 private:
  void onLoadWindow();
  void onActivateWindow();
  void dressControls();
  void wireEvents();
  void wireHandlers();
  void wireHovers();
  void wireClicks();
  void changed(bool& flag);
  void pickPicture();
  void pastePicture();
  void clickHelp();
  void clickOk();
  void clickCancel();
  void hover(std::size_t button, std::initializer_list<std::size_t> neighbours);
  void paint();

  ScenariosContext& program_;
  common::ButtonFamily& buttons_;  // the window's picture buttons, kept by the program
};

}  // namespace alm::scenarios
