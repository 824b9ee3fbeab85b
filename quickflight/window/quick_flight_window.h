// The quick-flight window: the airport search with its Set button and runway list, the airport map
// with its zoom buttons, the altitude bar and the airspeed and heading dials with their number
// boxes, the aircraft type, time and season lists, the aircraft button, OK, Help and Cancel. The
// window owns its controls, its load and activation, dragging by its background and the hover of
// its buttons; every other event goes to the procedure of the module that owns it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "quickflight/base/airport_search_state.h"
#include "quickflight/window/quick_flight_layout.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/no_border.h"
#include "ui/picture_box.h"

namespace alm::common {
class ButtonFamily;
}

namespace alm::quickflight {

class QuickFlightContext;

// alm4: the quick-flight window.
class Alm4 : public ui::Form {
 public:
  explicit Alm4(QuickFlightContext& program);

  ui::PictureBox& BgPIC;
  ui::PictureBox& ZoomInPIC;
  ui::PictureBox& ZoomOutPIC;
  ui::TextBox& AptTEXT;
  ui::ComboBox& aptCOMBO;
  ui::PictureBox& SetPIC;
  ui::ComboBox& rwyCOMBO;
  ui::ComboBox& acftCOMBO;
  ui::ComboBox& timeCOMBO;
  ui::ComboBox& seasonCOMBO;
  ui::PictureBox& aptmap;
  ui::Image& Image1;
  ui::Label& Label1;
  ui::PictureBox& altpic;
  ui::Image& altBG;
  ui::Image& altacft;
  ui::PictureBox& asi;
  ui::PictureBox& hdg;
  ui::TextBox& asiTEXT;
  ui::TextBox& altTEXT;
  ui::TextBox& hdgTEXT;
  ui::Label& infoTEXT;
  ui::PictureBox& selacftPIC;
  ui::Label& acftLABEL;
  ui::PictureBox& CancelPIC;
  ui::PictureBox& HelpPIC;
  ui::PictureBox& OkPIC;
  ui::NoBorder& NoBorder1;
  ui::NoBorder& NoBorder2;
  ui::NoBorder& NoBorder3;
  ui::NoBorder& NoBorder4;
  ui::NoBorder& NoBorder5;

  // The airport search that runs in this window.
  AirportSearchFlags searchFlags;

 private:
  template <class T>
  T& make(std::string_view name);
  void wireEvents();
  void wireButtons();
  void wireSearch();
  void wireMap();
  void wireInstruments();

  void onLoadWindow();
  void chooseSavedItems();
  void loadFirstPictures();
  void setSavedNumbers();
  void coverLists();
  void onActivateWindow();

  void onBackgroundDown(const ui::MouseEvent& e);
  void onBackgroundMove(const ui::MouseEvent& e);
  void hover(std::size_t button, std::initializer_list<std::size_t> neighbours);
  void clickHelp();
  void clickCancel();
  void onListClick(void (*procedure)(QuickFlightContext&, Alm4&));

  QuickFlightContext& program_;
  common::ButtonFamily& buttons_;  // the window's picture buttons, kept by the program
  // The drag's grab point in whole twips, and whether a button is held on the background.
  short grabX_ = 0;
  short grabY_ = 0;
  bool dragging_ = false;
  // The load chooses the saved items without running the lists' click rules.
  bool choosingSavedItems_ = false;
};

// PaintAlm4Buttons: the picture rule for the window's seven buttons, in painting order.
void PaintAlm4Buttons(QuickFlightContext& program, Alm4& window);

}  // namespace alm::quickflight
