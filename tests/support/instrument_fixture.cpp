#include "support/instrument_fixture.h"

#include <algorithm>
#include <span>

#include "gfx/bmp_writer.h"
#include "quickflight/instruments/airspeed_dial.h"
#include "quickflight/instruments/altitude_bar.h"
#include "quickflight/instruments/compass.h"
#include "quickflight/window/quick_flight_context.h"

namespace alm::testing {
namespace {

struct PlainPicture {
  std::string_view file;
  int width;
  int height;
  gfx::Color colour;
};

// Dark, distinct colours, none of them a needle's, a pointer's or a read-out's.
constexpr PlainPicture kPlainPictures[] = {
    {"light-asi.bmp", 124, 124, gfx::Rgb(0, 0, 40)},
    {"light-asi_night.bmp", 124, 124, gfx::Rgb(0, 0, 80)},
    {"737_asi.bmp", 124, 124, gfx::Rgb(0, 40, 0)},
    {"737_asi_night.bmp", 124, 124, gfx::Rgb(0, 80, 0)},
    {"light_compass.bmp", 124, 124, gfx::Rgb(40, 0, 40)},
    {"light_compass_night.bmp", 124, 124, gfx::Rgb(80, 0, 80)},
    {"737-compass.bmp", 124, 124, gfx::Rgb(0, 40, 40)},
    {"737-compass_night.bmp", 124, 124, gfx::Rgb(0, 80, 80)},
    {"alt_day.bmp", 200, 744, gfx::Rgb(20, 60, 100)},
    {"alt_dusk.bmp", 200, 744, gfx::Rgb(100, 50, 20)},
    {"alt_night.bmp", 200, 744, gfx::Rgb(10, 10, 30)},
    {"altjet.gif", 38, 24, gfx::Rgb(90, 90, 90)},
    {"altcess.gif", 38, 24, gfx::Rgb(60, 60, 60)},
};

std::string ImagesPath(std::string_view file) { return std::string(kProgramFolder) + "\\Images\\" + std::string(file); }

}  // namespace

void InstrumentFixture::prepareData() {
  for (const PlainPicture& p : kPlainPictures) {
    const std::vector<std::uint8_t> bytes = gfx::EncodeBmp24(gfx::Bitmap(p.width, p.height, gfx::ToPixel(p.colour)));
    ASSERT_TRUE(platform().writeFile(ImagesPath(p.file), bytes));
  }
}

gfx::Color InstrumentFixture::pictureColour(std::string_view file) {
  for (const PlainPicture& p : kPlainPictures) {
    if (p.file == file) return p.colour;
  }
  ADD_FAILURE() << "no instrument picture " << file;
  return gfx::kWhite;
}

void InstrumentFixture::removePicture(std::string_view file) { ASSERT_TRUE(platform().deleteFile(ImagesPath(file))); }

void InstrumentFixture::setAirportAsSetDoes(int elevation) {
  quickflight::QuickFlightContext& p = program();
  quickflight::Alm4& w = window();
  platform().runEvent([&] {
    p.airport.airportElevation = elevation;
    p.airport.airportIsSet = true;
    quickflight::DrawAltitudeBar(p, w);
    quickflight::PlaceAltitudeBar(p, w);
    quickflight::DrawAirspeedDial(p, w);
    quickflight::DrawCompassDial(p, w);
    w.rwyCOMBO.setEnabled(true);
    for (ui::Control* c : {static_cast<ui::Control*>(&w.acftCOMBO), static_cast<ui::Control*>(&w.timeCOMBO),
                           static_cast<ui::Control*>(&w.seasonCOMBO)}) {
      c->setVisible(true);
      c->setEnabled(true);
    }
    for (ui::Control* c : {static_cast<ui::Control*>(&w.asiTEXT), static_cast<ui::Control*>(&w.altTEXT),
                           static_cast<ui::Control*>(&w.hdgTEXT), static_cast<ui::Control*>(&w.acftLABEL),
                           static_cast<ui::Control*>(&w.aptmap), static_cast<ui::Control*>(&w.altpic),
                           static_cast<ui::Control*>(&w.hdg), static_cast<ui::Control*>(&w.asi)}) {
      c->setEnabled(true);
    }
    quickflight::DragHeadingNeedle(p, w, ui::MouseEvent{ui::kLeftButton, 0, w.hdg.scaleWidth() / 2, 0});
    quickflight::DragAirspeedNeedle(p, w, ui::MouseEvent{ui::kLeftButton, 0, w.asi.scaleWidth() / 2, 0});
    w.hdgTEXT.setText(p.savedQuickFlight.heading);
    w.asiTEXT.setText(p.savedQuickFlight.airspeed);
    quickflight::ApplyTypedHeading(p, w);
    quickflight::ApplyTypedAirspeed(p, w);
    p.quickFlight.readiness = quickflight::ReadinessFlags{.airport = true, .aircraft = true, .position = false, .altitude = true,
                                                          .airspeed = true, .heading = true};
  });
}

void InstrumentFixture::openWithAirport(int elevation, const std::string& type, const std::string& time) {
  saveChoices({.aircraftType = type, .time = time});
  open();
  setAirportAsSetDoes(elevation);
}

bool InstrumentFixture::pressOnImage(ui::Image& image, int button, double xTwips, double yTwips) {
  return platform().mouseDown(image, button, xTwips, yTwips);
}

bool InstrumentFixture::moveOnImage(ui::Image& image, double xTwips, double yTwips, int buttons) {
  return platform().mouseMove(image, xTwips, yTwips, buttons);
}

bool InstrumentFixture::releaseOnImage(ui::Image& image, int button, double xTwips, double yTwips) {
  return platform().mouseUp(image, button, xTwips, yTwips);
}

bool InstrumentFixture::moveOverDial(ui::PictureBox& dial, double x, double y, int buttons) {
  return platform().mouseMove(dial, x, y, buttons);
}

bool InstrumentFixture::paste(ui::TextBox& box, std::string_view text) {
  if (!platform().focus(box)) return false;
  return platform().runEvent([&] {
    std::string next = box.text();
    next.replace(static_cast<std::size_t>(box.selStart()), static_cast<std::size_t>(box.selLength()), text);
    box.userEdit(next, box.selStart() + static_cast<int>(text.size()), 0);
  });
}

bool InstrumentFixture::typeAndLeave(ui::TextBox& box, std::string_view text) {
  return type(box, text) && leave(box);
}

gfx::Color InstrumentFixture::colourAt(const gfx::Bitmap& bitmap, int x, int y) {
  const gfx::Pixel p = bitmap.at(x, y);
  return gfx::Rgb(p.r, p.g, p.b);
}

gfx::Color InstrumentFixture::colourAt(const ui::PictureBox& box, int x, int y) { return colourAt(box.image(), x, y); }

gfx::Color InstrumentFixture::shownColour(const ui::Image& image) {
  if (!image.picture()) return gfx::kBlack;
  return colourAt(*image.picture(), 0, 0);
}

}  // namespace alm::testing
