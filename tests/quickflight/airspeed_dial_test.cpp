// The airspeed dial: the needle for a speed on each type's scale, the typed airspeed with its
// clamps and fallbacks, dragging the needle, and the heavy dial's printed speed.
#include "quickflight/instruments/airspeed_dial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "quickflight/instruments/altitude_bar.h"
#include "quickflight/window/quick_flight_context.h"
#include "support/instrument_fixture.h"

namespace alm::quickflight {
namespace {

constexpr char kLight[] = "Lt Aircraft";
constexpr char kHeavy[] = "Hvy Aircraft";

// Where the heavy dial's printed speed lies: the columns and rows that hold its red.
struct InkBox {
  int left = 1000;
  int right = -1;
  int top = 1000;
  int bottom = -1;
  bool empty() const { return right < 0; }
  double middle() const { return (left + right + 1) / 2.0; }
  int height() const { return bottom - top + 1; }
};

class AirspeedDial : public testing::InstrumentFixture {
 protected:
  AirspeedDialState& dial() { return program().airspeedDial; }
  int knots() { return dial().quickFlightAirspeed; }
  std::string box() { return window().asiTEXT.text(); }
  void useType(const char* type) {
    if (window().acftCOMBO.text() != type) {
      ASSERT_TRUE(choose(window().acftCOMBO, type));
    }
  }
  void typeKnots(const std::string& text) { ASSERT_TRUE(typeAndLeave(window().asiTEXT, text)); }
  bool drag(double x, double y) { return dragNeedle(window().asi, x, y); }
  gfx::Color needleEnd() { return colourAt(window().asi, dial().asiNeedleX, dial().asiNeedleY); }
  InkBox printedSpeed() {
    InkBox ink;
    const gfx::Bitmap& image = window().asi.image();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const gfx::Pixel p = image.at(x, y);
        if (p.r < 100 || p.g > 60 || p.b > 60) continue;  // the read-out's red, not a needle's or hub's
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
    return ink;
  }
};

TEST_F(AirspeedDial, TheNeedlePointsAtTheSpeedOnEachScale) {
  struct Case {
    const char* type;
    const char* typed;
    int knots;
    float screenAngle;
    DialPoint end;
  };
  const Case cases[] = {
      {kLight, "160", 160, 175.33f, {17, 66}},  // dial angle 265.33
      {kLight, "100", 100, 75, {74, 105}},      // 165
      {kLight, "200", 200, 228, {}},            // 318, the scale's end
      {kHeavy, "60", 60, 270, {62, 17}},        // 0, straight above the middle
      {kHeavy, "250", 250, 136, {30, 93}},      // 226
      {kHeavy, "450", 450, 245, {}},            // 335
  };
  openWithAirport();
  for (const Case& c : cases) {
    useType(c.type);
    flags().airspeed = 0;
    typeKnots(c.typed);
    EXPECT_EQ(knots(), c.knots) << c.type << " " << c.typed;
    EXPECT_EQ(box(), std::to_string(c.knots) + " Knots");
    EXPECT_NEAR(dial().asiAngle, c.screenAngle, 0.005) << c.type << " " << c.typed;
    if (c.end != DialPoint{}) {
      EXPECT_EQ((DialPoint{dial().asiNeedleX, dial().asiNeedleY}), c.end) << c.type << " " << c.typed;
    }
    EXPECT_EQ(needleEnd(), kDayNeedle.line) << c.type << " " << c.typed;
    EXPECT_EQ(flags().airspeed, 1);
  }
}

TEST_F(AirspeedDial, TheTypedAirspeedIsClampedIntoTheTypesRange) {
  struct Case {
    const char* type;
    const char* text;
    bool pasted;
    int knots;
  };
  const Case cases[] = {
      {kLight, "30", false, 40},
      {kLight, "250", false, 200},
      {kLight, "", false, 40},
      {kLight, "40000", false, 200},  // beyond a 16-bit number
      {kLight, "0000000000000000000000000120", false, 120},
      {kHeavy, "10", false, 60},
      {kHeavy, "", false, 60},
      {kHeavy, "99999999999999999999999", false, 450},
      {kLight, " 120 ", true, 120},
      {kLight, "120.5", true, 120},  // halves go to the even neighbour
      {kLight, "121.5", true, 122},
      {kLight, "200.4", true, 200},
      {kLight, "200.6", true, 200},
      {kLight, "39.5", true, 40},
      {kLight, "1e3", true, 40},
      {kHeavy, "0x10", true, 60},
      {kHeavy, "12abc", true, 60},
      {kLight, "-5", true, 40},
      {kLight, "150 Knots", true, 150},  // what a drag wrote while the box had the focus
  };
  openWithAirport();
  for (const Case& c : cases) {
    useType(c.type);
    if (c.pasted) {
      ASSERT_TRUE(paste(window().asiTEXT, c.text));
      ASSERT_TRUE(leave(window().asiTEXT));
    } else {
      typeKnots(c.text);
    }
    EXPECT_EQ(knots(), c.knots) << c.type << " '" << c.text << "'";
    EXPECT_EQ(box(), std::to_string(c.knots) + " Knots") << c.type << " '" << c.text << "'";
  }
}

// The pointer's direction from the middle, clockwise from up, is held at the ends of the type's
// scale: the light dial's gap at the top makes the needle jump from one end to the other.
TEST_F(AirspeedDial, DraggingTheNeedleFollowsThePointer) {
  struct Case {
    const char* type;
    double x;
    double y;
    float dialAngle;
    int knots;
  };
  const Case cases[] = {
      {kHeavy, 100, 62, 90, 121},           // level with the middle, on its right
      {kHeavy, 20, 62, 270, 331},           // on its left
      {kHeavy, 120, 27, 58.8912f, 99},      // just short of 59 degrees
      {kHeavy, 67, 59, 59.0362f, 100},      // just past it
      {kHeavy, 50, 20, 335, 450},           // beyond the scale's end
      {kHeavy, 62, 0, 0, 60},               // the top: the lowest speed
      {kLight, 50, 20, 318, 200},           // in the gap, left of straight up
      {kLight, 70, 20, 30, 40},             // in the gap, right of it
      {kLight, 62, 0, 30, 40},
      {kLight, 62, 124, 180, 108},          // straight down
  };
  openWithAirport();
  for (const Case& c : cases) {
    useType(c.type);
    flags().airspeed = 0;
    ASSERT_TRUE(drag(c.x, c.y));
    EXPECT_EQ(knots(), c.knots) << c.type << " at " << c.x << ", " << c.y;
    EXPECT_EQ(box(), std::to_string(c.knots) + " Knots");
    EXPECT_NEAR(dial().asiAngle, ScreenAngleOf(c.dialAngle), 0.001) << c.type << " at " << c.x << ", " << c.y;
    const DialPoint end = PointAlong(45, ScreenAngleOf(c.dialAngle), 124);
    EXPECT_EQ((DialPoint{dial().asiNeedleX, dial().asiNeedleY}), end) << c.type << " at " << c.x << ", " << c.y;
    EXPECT_EQ(needleEnd(), kDayNeedle.line);
    EXPECT_EQ(flags().airspeed, 1);
  }
}

// Only the left button alone drags; the middle pixel has no direction.
TEST_F(AirspeedDial, MovesThatAreNoDragChangeNothing) {
  openWithAirport();
  typeKnots("120");
  flags().airspeed = 0;
  const gfx::Bitmap before = window().asi.image();
  EXPECT_TRUE(drag(62, 62));
  EXPECT_TRUE(drag(62.4, 61.6));
  for (int buttons : std::initializer_list<int>{0, ui::kRightButton, ui::kLeftButton | ui::kRightButton}) {
    EXPECT_TRUE(moveOverDial(window().asi, 100, 62, buttons));
  }
  EXPECT_EQ(knots(), 120);
  EXPECT_EQ(box(), "120 Knots");
  EXPECT_EQ(flags().airspeed, 0);
  EXPECT_TRUE(window().asi.image() == before);
}

// A typed speed is printed as a number, one blank right of where a drag prints it centred.
TEST_F(AirspeedDial, TheHeavyDialPrintsTheSpeedUnderItsHub) {
  openWithAirport(0, kHeavy);
  ASSERT_TRUE(drag(100, 62));
  const InkBox dragged = printedSpeed();
  ASSERT_FALSE(dragged.empty());
  EXPECT_NEAR(dragged.middle(), 62, 1.5);
  EXPECT_LE(dragged.bottom, 62 + 23);
  typeKnots("121");
  const InkBox typed = printedSpeed();
  ASSERT_FALSE(typed.empty());
  const double blank = window().asi.textWidth(" ");
  EXPECT_GT(blank, 0);
  EXPECT_NEAR(typed.middle() - dragged.middle(), blank, 1);
  EXPECT_EQ(typed.top, dragged.top);

  ASSERT_TRUE(choose(window().timeCOMBO, "Night"));
  const gfx::Bitmap& night = window().asi.image();
  bool nightRed = false;
  for (const gfx::Pixel& p : night.pixels()) nightRed = nightRed || (p.r == 216 && p.g == 0 && p.b == 0);
  EXPECT_TRUE(nightRed);

  useType(kLight);
  EXPECT_TRUE(printedSpeed().empty());
}

// Away from 96 dots per inch the drag prints in 8 points times the window's scale, the typed
// speed in 8 points.
TEST_F(AirspeedDial, AtAnotherResolutionTheDragPrintsTheSpeedScaled) {
  platform().setScreenDpi(120);
  openWithAirport(0, kHeavy);
  ASSERT_NEAR(window().asi.scaleWidth(), 124, 0.01);
  ASSERT_TRUE(drag(100, 62));
  const InkBox dragged = printedSpeed();
  typeKnots("121");
  const InkBox typed = printedSpeed();
  ASSERT_FALSE(dragged.empty());
  ASSERT_FALSE(typed.empty());
  EXPECT_GT(typed.height(), dragged.height());
}

// Before the first airport the dial stays hidden, though the load has already set the speed.
TEST_F(AirspeedDial, TheLoadSetsTheSavedSpeedOnTheHiddenDial) {
  saveChoices({.aircraftType = kHeavy, .airspeed = "250"});
  open();
  EXPECT_EQ(knots(), 250);
  EXPECT_EQ(box(), "250 Knots");
  EXPECT_FALSE(window().asi.visible());
  setAirportAsSetDoes();
  EXPECT_TRUE(window().asi.visible());
  EXPECT_EQ(knots(), 250);
}

// With neither type chosen (which the lists never leave, but code can) the dial has no scale: the
// speed and the needle stay, and the box shows the speed.
TEST_F(AirspeedDial, WithoutATypeTheSpeedStays) {
  openWithAirport();
  typeKnots("120");
  const DialPoint end{dial().asiNeedleX, dial().asiNeedleY};
  const float angle = dial().asiAngle;
  window().acftCOMBO.setListIndex(-1);
  typeKnots("180");
  EXPECT_EQ(knots(), 120);
  EXPECT_EQ(box(), "120 Knots");
  ASSERT_TRUE(drag(100, 62));
  EXPECT_EQ(knots(), 120);
  ClickAircraftType(program(), window());
  EXPECT_EQ(knots(), 120);
  EXPECT_EQ(box(), "120 Knots");
  EXPECT_EQ((DialPoint{dial().asiNeedleX, dial().asiNeedleY}), end);
  EXPECT_FLOAT_EQ(dial().asiAngle, angle);
  EXPECT_EQ(colourAt(window().asi, 4, 4), pictureColour("light-asi.bmp"));
  EXPECT_EQ(needleEnd(), kDayNeedle.line);
}

// A missing dial picture leaves the dial black with its needle.
TEST_F(AirspeedDial, AMissingPictureLeavesTheNeedleOnBlack) {
  openWithAirport();
  removePicture("light-asi_night.bmp");
  ASSERT_TRUE(choose(window().timeCOMBO, "Night"));
  EXPECT_EQ(colourAt(window().asi, 4, 4), gfx::kBlack);
  EXPECT_EQ(needleEnd(), kNightNeedle.line);
  ASSERT_TRUE(drag(100, 62));
  EXPECT_EQ(knots(), 67);
  EXPECT_EQ(colourAt(window().asi, 4, 4), gfx::kBlack);
  EXPECT_EQ(needleEnd(), kNightNeedle.line);
}

}  // namespace
}  // namespace alm::quickflight
