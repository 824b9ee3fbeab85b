// The altitude bar: its scale over the airport's elevation, dragging its icon and its background,
// the typed altitude, and what the aircraft type and time of day lists redraw on the panel.
#include "quickflight/instruments/altitude_bar.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "quickflight/window/quick_flight_context.h"
#include "support/instrument_fixture.h"

namespace alm::quickflight {
namespace {

constexpr double kTwipsPerPixel = 15;

class AltitudeBar : public testing::InstrumentFixture {
 protected:
  AltitudeBarState& bar() { return program().altitudeBar; }
  int altitude() { return bar().quickFlightAltitude; }
  std::string box() { return window().altTEXT.text(); }
  // A left press on the background at the bar's y, released there.
  void dragBackgroundTo(double barY) {
    const double inElement = (barY + bar().altBgTop) * kTwipsPerPixel;
    ASSERT_TRUE(pressOnImage(window().altBG, ui::kLeftButton, 300, inElement));
    ASSERT_TRUE(releaseOnImage(window().altBG, ui::kLeftButton, 300, inElement));
  }
};

TEST_F(AltitudeBar, TheScaleFollowsTheAirportsElevation) {
  struct Case {
    int elevation;
    float feetPerPixel;
    float groundY;
    int bgLeft;
    int bgTop;
  };
  for (const Case& c : {Case{1000, 91.46342f, 317.0667f, 56, 83}, Case{0, 91.46342f, 328, 56, 72}}) {
    restart();
    openWithAirport(c.elevation);
    EXPECT_EQ(bar().altBarMaxFeet, 30000);
    EXPECT_FLOAT_EQ(bar().altFeetPerPixel, c.feetPerPixel) << c.elevation;
    EXPECT_FLOAT_EQ(bar().altGroundY, c.groundY) << c.elevation;
    EXPECT_EQ(bar().altBgLeft, c.bgLeft) << c.elevation;
    EXPECT_EQ(bar().altBgTop, c.bgTop) << c.elevation;
    const ui::Image& bg = window().altBG;
    EXPECT_EQ(bg.left(), -c.bgLeft);
    EXPECT_EQ(bg.top(), -c.bgTop);
    EXPECT_EQ(bg.width(), 200);
    EXPECT_EQ(bg.height(), 744);
  }
}

// At the bar's design height every whole altitude placed on the bar reads back as it was, so a
// typed altitude is shown as typed.
TEST_F(AltitudeBar, EveryWholeAltitudeComesBackFromItsPlaceOnTheBar) {
  int changed = 0;
  for (int feet = 0; feet <= 30000; ++feet) {
    if (AltitudeAtBarPosition(AltitudeBarPosition(feet, 328), 328) != feet) ++changed;
  }
  EXPECT_EQ(changed, 0);
}

TEST_F(AltitudeBar, DraggingTheBackgroundSetsTheAltitudeAndMovesTheIcon) {
  struct Case {
    int elevation;
    double barY;
    int feet;
    int iconTop;   // the stored top, never below -19
    int drawnTop;  // where the icon is drawn
  };
  const Case cases[] = {
      {0, 0, 30000, -19, 0},  {0, 328, 0, 309, 309}, {0, 164, 15000, 145, 145},
      {0, -50, 30000, -19, 0},  // above the bar's top edge
      {0, 400, 0, 309, 309},    // below the ground
      {1000, 400, 1000, 298, 298},
  };
  for (const Case& c : cases) {
    restart();
    openWithAirport(c.elevation);
    flags().altitude = 0;
    dragBackgroundTo(c.barY);
    EXPECT_EQ(altitude(), c.feet) << "y " << c.barY;
    EXPECT_EQ(box(), std::to_string(c.feet) + " Feet") << "y " << c.barY;
    EXPECT_EQ(bar().altIconTop, c.iconTop) << "y " << c.barY;
    EXPECT_EQ(iconTop(), c.drawnTop) << "y " << c.barY;
    EXPECT_EQ(window().altacft.left(), 2);
    EXPECT_EQ(flags().altitude, 1);
  }
}

// The pointer's place inside the icon counts from the icon's top, also while the icon is drawn at
// the bar's top for a place above it.
TEST_F(AltitudeBar, DraggingTheIconMovesItWithThePointer) {
  openWithAirport(0);
  ASSERT_TRUE(typeAndLeave(window().altTEXT, "15000"));
  ASSERT_EQ(bar().altIconTop, 145);
  ui::Image& icon = window().altacft;
  ASSERT_TRUE(pressOnImage(icon, ui::kLeftButton, 300, 19 * kTwipsPerPixel));
  EXPECT_EQ(altitude(), 15000);
  ASSERT_TRUE(moveOnImage(icon, 300, -145 * kTwipsPerPixel, ui::kLeftButton));
  EXPECT_EQ(altitude(), 30000);
  EXPECT_EQ(bar().altIconTop, -19);
  EXPECT_EQ(iconTop(), 0);
  ASSERT_TRUE(moveOnImage(icon, 300, (19 + 164) * kTwipsPerPixel, ui::kLeftButton));
  EXPECT_EQ(altitude(), 15000);
  ASSERT_TRUE(releaseOnImage(icon, ui::kLeftButton, 300, 0));
  EXPECT_EQ(altitude(), 15000);
  EXPECT_EQ(box(), "15000 Feet");
}

// A right press only redraws the bar; a move drags only with the left button alone held.
TEST_F(AltitudeBar, OnlyTheLeftButtonDrags) {
  openWithAirport(0);
  ASSERT_TRUE(typeAndLeave(window().altTEXT, "12000"));
  flags().altitude = 0;
  ui::Image& bg = window().altBG;
  EXPECT_TRUE(pressOnImage(bg, ui::kRightButton, 300, 100 * kTwipsPerPixel));
  EXPECT_TRUE(releaseOnImage(bg, ui::kRightButton, 300, 100 * kTwipsPerPixel));
  const std::initializer_list<int> noDrag = {0, ui::kRightButton, ui::kLeftButton | ui::kRightButton,
                                             ui::kMiddleButton};
  for (int buttons : noDrag) {
    EXPECT_TRUE(moveOnImage(bg, 300, 100 * kTwipsPerPixel, buttons));
    EXPECT_TRUE(moveOnImage(window().altacft, 300, 100 * kTwipsPerPixel, buttons));
  }
  EXPECT_TRUE(pressOnImage(window().altacft, ui::kRightButton, 300, 100 * kTwipsPerPixel));
  EXPECT_EQ(altitude(), 12000);
  EXPECT_EQ(box(), "12000 Feet");
  EXPECT_EQ(flags().altitude, 0);
}

TEST_F(AltitudeBar, TheTypedAltitudeIsClampedAndShownInFeet) {
  struct Case {
    const char* text;
    bool pasted;
    int feet;
  };
  // At an airport 1000 feet high.
  const Case cases[] = {
      {"30001", false, 30000},
      {"", false, 1000},
      {"500", false, 1000},
      {"12000", false, 12000},
      {"40000", false, 30000},  // beyond a 16-bit number
      {"999999999999999999999999999999", false, 30000},
      {"12abc000", false, 12000},  // the letters never reach the box
      {" 12000 ", true, 12000},
      {"12000.5", true, 12000},  // halves go to the even neighbour
      {"12001.5", true, 12002},
      {"30000.4", true, 30000},
      {"30000.5", true, 30000},
      {"30000.6", true, 30000},
      {"1e3", true, 1000},
      {"0x10", true, 1000},
      {"12abc", true, 1000},
      {"-5", true, 1000},
      {"1,500", true, 1000},
      {"15000 Feet", true, 15000},  // what a drag wrote while the box had the focus
  };
  openWithAirport(1000);
  for (const Case& c : cases) {
    flags().altitude = 0;
    if (c.pasted) {
      ASSERT_TRUE(paste(window().altTEXT, c.text));
      ASSERT_TRUE(leave(window().altTEXT));
    } else {
      ASSERT_TRUE(typeAndLeave(window().altTEXT, c.text));
    }
    EXPECT_EQ(altitude(), c.feet) << "'" << c.text << "'";
    EXPECT_EQ(box(), std::to_string(c.feet) + " Feet") << "'" << c.text << "'";
    EXPECT_EQ(flags().altitude, 1) << "'" << c.text << "'";
  }
}

TEST_F(AltitudeBar, ATypedAltitudePutsTheIconAtItsPlace) {
  openWithAirport(1000);
  ASSERT_TRUE(typeAndLeave(window().altTEXT, "12000"));
  EXPECT_EQ(bar().altIconTop, 178);  // round(196.8 - 19)
  EXPECT_EQ(iconTop(), 178);
}

TEST_F(AltitudeBar, SettingAHigherAirportRaisesTheAltitudeToItsElevation) {
  openWithAirport(0);
  ASSERT_TRUE(typeAndLeave(window().altTEXT, "500"));
  ASSERT_EQ(altitude(), 500);
  setAirportAsSetDoes(1000);
  EXPECT_EQ(altitude(), 1000);
  EXPECT_EQ(box(), "1000 Feet");
  setAirportAsSetDoes(0);
  EXPECT_EQ(altitude(), 1000);
}

// The ground then lies below the bar's bottom edge, and the icon with it.
TEST_F(AltitudeBar, AnAirportBelowSeaLevelIsItsOwnFloor) {
  openWithAirport(-210);
  EXPECT_EQ(altitude(), 0);
  ASSERT_TRUE(typeAndLeave(window().altTEXT, ""));
  EXPECT_EQ(altitude(), -210);
  EXPECT_EQ(box(), "-210 Feet");
  ASSERT_TRUE(typeAndLeave(window().altTEXT, "0"));
  EXPECT_EQ(altitude(), 0);
  dragBackgroundTo(400);
  EXPECT_EQ(altitude(), -210);
  EXPECT_GT(iconTop(), 328 - 19);
}

// The airspeed is brought into the new type's range and shown on that type's dial.
TEST_F(AltitudeBar, ChoosingATypeClampsTheAirspeed) {
  openWithAirport(0);
  program().airspeedDial.quickFlightAirspeed = 30;
  ASSERT_TRUE(choose(window().acftCOMBO, "Hvy Aircraft"));
  EXPECT_EQ(program().airspeedDial.quickFlightAirspeed, 60);
  EXPECT_EQ(window().asiTEXT.text(), "60 Knots");
  ASSERT_TRUE(typeAndLeave(window().asiTEXT, "300"));
  ASSERT_EQ(program().airspeedDial.quickFlightAirspeed, 300);
  ASSERT_TRUE(choose(window().acftCOMBO, "Lt Aircraft"));
  EXPECT_EQ(program().airspeedDial.quickFlightAirspeed, 200);
  EXPECT_EQ(window().asiTEXT.text(), "200 Knots");
  EXPECT_EQ(colourAt(window().asi, 4, 4), pictureColour("light-asi.bmp"));
}

TEST_F(AltitudeBar, TheListsKeepTheAltitudeAndItsFlag) {
  openWithAirport(1000);
  ASSERT_TRUE(typeAndLeave(window().altTEXT, "12000"));
  flags().altitude = 0;
  ASSERT_TRUE(choose(window().acftCOMBO, "Hvy Aircraft"));
  ASSERT_TRUE(choose(window().timeCOMBO, "Night"));
  EXPECT_EQ(altitude(), 12000);
  EXPECT_EQ(box(), "12000 Feet");
  EXPECT_EQ(iconTop(), 178);
  EXPECT_EQ(flags().altitude, 0);
  EXPECT_EQ(flags().airspeed, 1);
}

// The bar has three skies, "Dawn" and "Dusk" sharing one; the dials have a day look and a night
// look, the night one for "Dusk" and "Night" only.
TEST_F(AltitudeBar, TheTypeAndTimeChooseThePictures) {
  struct Case {
    const char* type;
    const char* time;
    const char* sky;
    const char* icon;
    const char* airspeedDial;
    const char* compassCard;
    bool nightNeedles;
  };
  const Case cases[] = {
      {"Lt Aircraft", "Dawn", "alt_dusk.bmp", "altcess.gif", "light-asi.bmp", "light_compass.bmp", false},
      {"Lt Aircraft", "Mid-day", "alt_day.bmp", "altcess.gif", "light-asi.bmp", "light_compass.bmp", false},
      {"Lt Aircraft", "Dusk", "alt_dusk.bmp", "altcess.gif", "light-asi_night.bmp", "light_compass_night.bmp", true},
      {"Hvy Aircraft", "Night", "alt_night.bmp", "altjet.gif", "737_asi_night.bmp", "737-compass_night.bmp", true},
      {"Hvy Aircraft", "Dawn", "alt_dusk.bmp", "altjet.gif", "737_asi.bmp", "737-compass.bmp", false},
      {"Hvy Aircraft", "Mid-day", "alt_day.bmp", "altjet.gif", "737_asi.bmp", "737-compass.bmp", false},
  };
  openWithAirport(0);
  for (const Case& c : cases) {
    const std::string what = std::string(c.type) + ", " + c.time;
    ASSERT_TRUE(choose(window().acftCOMBO, c.type));
    ASSERT_TRUE(choose(window().timeCOMBO, c.time));
    EXPECT_EQ(shownColour(window().altBG), pictureColour(c.sky)) << what;
    EXPECT_EQ(shownColour(window().altacft), pictureColour(c.icon)) << what;
    EXPECT_EQ(colourAt(window().asi, 4, 4), pictureColour(c.airspeedDial)) << what;
    EXPECT_EQ(colourAt(window().hdg, 4, 4), pictureColour(c.compassCard)) << what;
    const NeedleLook& look = c.nightNeedles ? kNightNeedle : kDayNeedle;
    const AirspeedDialState& asi = program().airspeedDial;
    EXPECT_EQ(colourAt(window().asi, asi.asiNeedleX, asi.asiNeedleY), look.line) << what;
    EXPECT_EQ(colourAt(window().asi, 62, 62), look.hub) << what;
    EXPECT_EQ(colourAt(window().hdg, program().compass.hdgTipX, program().compass.hdgTipY), look.line) << what;
  }
}

// A missing sky or icon leaves its place black; the bar still takes the mouse and the box its value.
TEST_F(AltitudeBar, AMissingPictureLeavesTheBarWorking) {
  openWithAirport(0);
  removePicture("alt_night.bmp");
  removePicture("altcess.gif");
  ASSERT_TRUE(choose(window().timeCOMBO, "Night"));
  EXPECT_EQ(window().altBG.picture(), nullptr);
  EXPECT_EQ(window().altacft.picture(), nullptr);
  dragBackgroundTo(164);
  EXPECT_EQ(altitude(), 15000);
  EXPECT_EQ(box(), "15000 Feet");
  ASSERT_TRUE(choose(window().timeCOMBO, "Mid-day"));
  EXPECT_EQ(shownColour(window().altBG), pictureColour("alt_day.bmp"));
}

// The load runs the typed-altitude rule on the saved altitude with no airport set, so the floor is
// sea level.
TEST_F(AltitudeBar, TheLoadTakesTheSavedAltitude) {
  saveChoices({.altitude = "8500"});
  open();
  EXPECT_EQ(altitude(), 8500);
  EXPECT_EQ(box(), "8500 Feet");
  EXPECT_FALSE(window().altpic.enabled());
}

}  // namespace
}  // namespace alm::quickflight
