#include "quickflight/window/quick_flight_window.h"

#include <cmath>
#include <functional>
#include <string>

#include "common/picture_files.h"
#include "common/screen_scaling.h"
#include "quickflight/window/aircraft_choice.h"
#include "quickflight/search/airport_search.h"
#include "quickflight/instruments/airspeed_dial.h"
#include "quickflight/instruments/altitude_bar.h"
#include "quickflight/instruments/compass.h"
#include "quickflight/map/map_interaction.h"
#include "quickflight/window/quick_flight_buttons.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_layout.h"
#include "quickflight/window/quick_flight_ok.h"

namespace alm::quickflight {
namespace {

namespace b = alm4_buttons;

constexpr char kBackgroundPicture[] = "Images\\almBG.bmp";
constexpr char kOkDisabledPicture[] = "Images\\ok_d.bmp";
constexpr char kHelpTopic[] = "aerolume.chm::/QFOverview.htm";
constexpr float kStartRange = 80;

// What a list takes when the saved text is none of its items, as on a first run, so that the dials
// and the map have a picture and the airspeed a range from the start.
constexpr char kDefaultAircraftType[] = "Lt Aircraft";
constexpr char kDefaultTime[] = "Mid-day";
constexpr char kDefaultSeason[] = "Summer";
// The aircraft a first run offers until the user chooses one: the chooser always lists it.
constexpr char kDefaultAircraftName[] = "Cessna Skylane 182S";

// The first picture of each button at load, in the order they are loaded, with its state.
struct FirstPicture {
  std::size_t button;
  short state;
  const char* picture;
};
constexpr FirstPicture kFirstPictures[] = {
    {b::selacft, common::kButtonDisabled, "selacft_d.bmp"}, {b::ZoomIn, common::kButtonDisabled, "zoom_in_d.bmp"},
    {b::ZoomOut, common::kButtonDisabled, "zoom_out_d.bmp"}, {b::Set, common::kButtonDisabled, "set_d.bmp"},
    {b::Cancel, common::kButtonEnabled, "x_e.bmp"},         {b::Help, common::kButtonEnabled, "help_e.bmp"},
    {b::Ok, common::kButtonDisabled, "ok_d.bmp"},
};

// Fills a list with its items and chooses the saved text, or the default when the saved text is
// none of them.
void FillAndChoose(ui::ComboBox& list, const std::string& saved, const char* fallback) {
  for (std::string_view item : DesignOf(list.name()).items) list.addItem(std::string(item));
  list.setText(saved);
  if (list.listIndex() < 0) list.setText(fallback);
}

}  // namespace

template <class T>
T& Alm4::make(std::string_view name) {
  return ui::MakeControl<T>(*this, kAlm4Controls, name);
}

Alm4::Alm4(QuickFlightContext& program)
    : ui::Form(program.ui(), "alm4"),
      BgPIC(make<ui::PictureBox>("BgPIC")),
      ZoomInPIC(make<ui::PictureBox>("ZoomInPIC")),
      ZoomOutPIC(make<ui::PictureBox>("ZoomOutPIC")),
      AptTEXT(make<ui::TextBox>("AptTEXT")),
      aptCOMBO(make<ui::ComboBox>("aptCOMBO")),
      SetPIC(make<ui::PictureBox>("SetPIC")),
      rwyCOMBO(make<ui::ComboBox>("rwyCOMBO")),
      acftCOMBO(make<ui::ComboBox>("acftCOMBO")),
      timeCOMBO(make<ui::ComboBox>("timeCOMBO")),
      seasonCOMBO(make<ui::ComboBox>("seasonCOMBO")),
      aptmap(make<ui::PictureBox>("aptmap")),
      Image1(make<ui::Image>("Image1")),
      Label1(make<ui::Label>("Label1")),
      altpic(make<ui::PictureBox>("altpic")),
      altBG(make<ui::Image>("altBG")),
      altacft(make<ui::Image>("altacft")),
      asi(make<ui::PictureBox>("asi")),
      hdg(make<ui::PictureBox>("hdg")),
      asiTEXT(make<ui::TextBox>("asiTEXT")),
      altTEXT(make<ui::TextBox>("altTEXT")),
      hdgTEXT(make<ui::TextBox>("hdgTEXT")),
      infoTEXT(make<ui::Label>("infoTEXT")),
      selacftPIC(make<ui::PictureBox>("selacftPIC")),
      acftLABEL(make<ui::Label>("acftLABEL")),
      CancelPIC(make<ui::PictureBox>("CancelPIC")),
      HelpPIC(make<ui::PictureBox>("HelpPIC")),
      OkPIC(make<ui::PictureBox>("OkPIC")),
      NoBorder1(make<ui::NoBorder>("NoBorder1")),
      NoBorder2(make<ui::NoBorder>("NoBorder2")),
      NoBorder3(make<ui::NoBorder>("NoBorder3")),
      NoBorder4(make<ui::NoBorder>("NoBorder4")),
      NoBorder5(make<ui::NoBorder>("NoBorder5")),
      program_(program),
      buttons_(program.alm4Buttons) {
  ui::ApplyWindowDesign(*this, kAlm4Window);
  wireEvents();
}

// ---- Events --------------------------------------------------------------------------------------

namespace {

using WindowProcedure = void (*)(QuickFlightContext&, Alm4&);
using MouseProcedure = void (*)(QuickFlightContext&, Alm4&, const ui::MouseEvent&);
using KeyProcedure = void (*)(QuickFlightContext&, Alm4&, ui::KeyEvent&);

struct Caller {
  QuickFlightContext& program;
  Alm4& window;
  std::function<void()> operator()(WindowProcedure p) const {
    return [&program = program, &window = window, p] { p(program, window); };
  }
  std::function<void(ui::MouseEvent&)> operator()(MouseProcedure p) const {
    return [&program = program, &window = window, p](ui::MouseEvent& e) { p(program, window, e); };
  }
  std::function<void(ui::KeyEvent&)> operator()(KeyProcedure p) const {
    return [&program = program, &window = window, p](ui::KeyEvent& e) { p(program, window, e); };
  }
};

}  // namespace

void Alm4::wireEvents() {
  onLoad = [this] { onLoadWindow(); };
  onActivate = [this] { onActivateWindow(); };
  wireButtons();
  wireSearch();
  wireMap();
  wireInstruments();
}

void Alm4::wireButtons() {
  BgPIC.onMouseDown = [this](ui::MouseEvent& e) { onBackgroundDown(e); };
  BgPIC.onMouseMove = [this](ui::MouseEvent& e) { onBackgroundMove(e); };
  BgPIC.onMouseUp = [this](ui::MouseEvent&) { dragging_ = false; };
  static constexpr common::ButtonHover kHovers[] = {
      {b::ZoomIn, {b::ZoomOut}},     {b::ZoomOut, {b::ZoomIn}},      {b::Set, {}},
      {b::Cancel, {b::Help, b::Ok}}, {b::Help, {b::Cancel, b::Ok}},  {b::Ok, {b::Help, b::Cancel}},
      {b::selacft, {}},
  };
  for (const common::ButtonHover& h : kHovers) {
    common::ButtonBox(*this, buttons_, h.button).onMouseMove = [this, &h](ui::MouseEvent&) { hover(h.button, h.neighbours); };
  }
  // Each procedure applies the click rule itself.
  struct Click {
    std::size_t button;
    WindowProcedure procedure;
  };
  static constexpr Click kClicks[] = {
      {b::ZoomIn, ZoomIn}, {b::ZoomOut, ZoomOut}, {b::Set, SetAirport}, {b::Ok, QuickFlightOk}, {b::selacft, SelectAircraft},
  };
  const Caller call{program_, *this};
  for (const Click& c : kClicks) common::ButtonBox(*this, buttons_, c.button).onClick = call(c.procedure);
  CancelPIC.onClick = [this] { clickCancel(); };
  HelpPIC.onClick = [this] { clickHelp(); };
}

void Alm4::wireSearch() {
  const Caller call{program_, *this};
  AptTEXT.onChange = call(SearchAirports);
  AptTEXT.onGotFocus = call(SearchBoxGotFocus);
  AptTEXT.onKeyPress = [this](ui::KeyPressEvent& e) { SearchBoxKeyPress(program_, *this, e); };
  aptCOMBO.onGotFocus = call(AirportListGotFocus);
  rwyCOMBO.onClick = call(ChooseRunway);
}

void Alm4::wireMap() {
  const Caller call{program_, *this};
  aptmap.onMouseDown = call(MapMouseDown);
  aptmap.onMouseMove = call(MapMouseMove);
  aptmap.onMouseUp = call(MapMouseUp);
  Image1.onMouseDown = call(IconMouseDown);
  Image1.onMouseMove = call(IconMouseMove);
  Image1.onMouseUp = call(IconMouseUp);
}

void Alm4::wireInstruments() {
  const Caller call{program_, *this};
  altacft.onMouseDown = call(AltitudeIconMouseDown);
  altacft.onMouseMove = call(AltitudeIconMouseMove);
  altacft.onMouseUp = call(AltitudeIconMouseUp);
  altBG.onMouseDown = call(AltitudeBackgroundMouseDown);
  altBG.onMouseMove = call(AltitudeBackgroundMouseMove);
  altBG.onMouseUp = call(AltitudeBackgroundMouseUp);
  altTEXT.onGotFocus = call(AltitudeBoxGotFocus);
  altTEXT.onKeyDown = call(AltitudeBoxKeyDown);
  altTEXT.onLostFocus = call(ApplyTypedAltitude);
  asiTEXT.onGotFocus = call(AirspeedBoxGotFocus);
  asiTEXT.onKeyDown = call(AirspeedBoxKeyDown);
  asiTEXT.onLostFocus = call(ApplyTypedAirspeed);
  hdgTEXT.onGotFocus = call(HeadingBoxGotFocus);
  hdgTEXT.onKeyDown = call(HeadingBoxKeyDown);
  hdgTEXT.onLostFocus = call(ApplyTypedHeading);
  asi.onMouseMove = call(DragAirspeedNeedle);
  hdg.onMouseMove = call(DragHeadingNeedle);
  acftCOMBO.onClick = [this] { onListClick(ClickAircraftType); };
  timeCOMBO.onClick = [this] { onListClick(ClickTimeOfDay); };
}

// ---- Load and activation -------------------------------------------------------------------------

// Once, during start-up.
void Alm4::onLoadWindow() {
  common::ScaleFormToScreen(program_, *this);
  common::LoadPictureIntoBox(program_.platform(), BgPIC, program_.programPath(kBackgroundPicture));
  chooseSavedItems();
  const std::string& name = program_.savedQuickFlight.aircraftName;
  acftLABEL.setCaption(name.empty() ? kDefaultAircraftName : name);
  loadFirstPictures();
  // The aircraft counts as chosen from the start, with the saved name.
  program_.quickFlight.readiness = ReadinessFlags{.airport = false, .aircraft = true, .position = false, .altitude = true,
                                                  .airspeed = true, .heading = true};
  // The map pick at the start marker, which start-up put off the map: not a drag, so the marker
  // stays off the map until the user places the aircraft.
  PickPosition(program_, *this, program_.quickFlight.markerX, program_.quickFlight.markerY);
  setSavedNumbers();
  program_.map.mapRange = kStartRange;
  coverLists();
}

// The lists' click rules do not run for the saved items: they would draw the altitude bar and the
// empty map before an airport is set, and the first Set redoes what they set.
void Alm4::chooseSavedItems() {
  const SavedQuickFlight& saved = program_.savedQuickFlight;
  choosingSavedItems_ = true;
  FillAndChoose(acftCOMBO, saved.aircraftType, kDefaultAircraftType);
  FillAndChoose(seasonCOMBO, saved.season, kDefaultSeason);
  FillAndChoose(timeCOMBO, saved.time, kDefaultTime);
  choosingSavedItems_ = false;
}

void Alm4::loadFirstPictures() {
  for (const FirstPicture& f : kFirstPictures) {
    common::InitButton(program_, buttons_, f.button, *this, f.state, f.picture);
  }
}

// The saved numbers through the boxes' own rules, as if each box had lost the focus.
void Alm4::setSavedNumbers() {
  const SavedQuickFlight& saved = program_.savedQuickFlight;
  altTEXT.setText(saved.altitude);
  hdgTEXT.setText(saved.heading);
  asiTEXT.setText(saved.airspeed);
  ApplyTypedAltitude(program_, *this);
  ApplyTypedHeading(program_, *this);
  ApplyTypedAirspeed(program_, *this);
}

void Alm4::coverLists() {
  for (const NoBorderOverlay& o : kNoBorderOverlays) {
    ui::Control& frame = *find(std::string(o.frame));
    const ui::Control& list = *find(std::string(o.list));
    frame.setLeft(list.left());
    frame.setTop(list.top());
    frame.setWidth(list.width());
    frame.setHeight(list.height());
  }
}

// Every time the window becomes the active one: OK shows its disabled picture whatever its state,
// until the next painter run.
void Alm4::onActivateWindow() {
  common::PictureButtonRecord& ok = buttons_[b::Ok];
  ok.picturePath = program_.programPath(kOkDisabledPicture);
  if (common::LoadPictureIntoBox(program_.platform(), OkPIC, ok.picturePath)) OkPIC.refresh();
  setHeight(BgPIC.height());
  setWidth(BgPIC.width());
}

// ---- Dragging, hovering and the shell's buttons --------------------------------------------------

void Alm4::onBackgroundDown(const ui::MouseEvent& e) {
  grabX_ = static_cast<short>(std::nearbyint(e.x));
  grabY_ = static_cast<short>(std::nearbyint(e.y));
  dragging_ = true;
}

// Only the left button alone drags; whatever the buttons, the pictures go back to their states.
void Alm4::onBackgroundMove(const ui::MouseEvent& e) {
  if (e.button == ui::kLeftButton && dragging_) move(left() + e.x - grabX_, top() + e.y - grabY_);
  common::ApplyBackgroundRule(buttons_);
  PaintAlm4Buttons(program_, *this);
}

// A button without neighbours does nothing at all while it is disabled, not even painting.
void Alm4::hover(std::size_t button, std::initializer_list<std::size_t> neighbours) {
  if (neighbours.size() == 0 && buttons_[button].state == common::kButtonDisabled) return;
  common::ApplyHoverRule(buttons_, button, neighbours);
  PaintAlm4Buttons(program_, *this);
}

void Alm4::clickHelp() {
  if (!common::ApplyClickRule(program_, buttons_[b::Help])) return;
  program_.platform().showHelp(program_.programPath(kHelpTopic));
}

// Enabled from the load on; nothing is reset, so the next show finds the window as it was left.
void Alm4::clickCancel() {
  common::PlayClickSound(program_);
  hide();
}

void Alm4::onListClick(void (*procedure)(QuickFlightContext&, Alm4&)) {
  if (!choosingSavedItems_) procedure(program_, *this);
}

void PaintAlm4Buttons(QuickFlightContext& program, Alm4& window) {
  common::PaintButtons(program, program.alm4Buttons, window);
}

}  // namespace alm::quickflight
