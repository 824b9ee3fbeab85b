// The heading dial: the needle's arrow for a heading, the bearing pointer from the pick's points,
// dragging the needle and the typed heading.
#include "quickflight/instruments/compass.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>

#include "quickflight/window/quick_flight_context.h"
#include "support/instrument_fixture.h"

namespace alm::quickflight {
namespace {

constexpr gfx::Color kDayPointer = gfx::Rgb(217, 217, 0);
constexpr gfx::Color kNightPointer = gfx::Rgb(217, 152, 0);

class HeadingDial : public testing::InstrumentFixture {
 protected:
  CompassState& compass() { return program().compass; }
  int heading() { return compass().quickFlightHeading; }
  std::string box() { return window().hdgTEXT.text(); }
  DialArrow needle() {
    const CompassState& c = compass();
    return {{c.hdgTipX, c.hdgTipY}, {c.hdgBarb1X, c.hdgBarb1Y}, {c.hdgBarb2X, c.hdgBarb2Y}, {c.hdgTailX, c.hdgTailY}};
  }
  gfx::Color at(DialPoint p) { return colourAt(window().hdg, p.x, p.y); }
  // The pointer as the map's pick leaves it.
  void pickPointer(const DialArrow& a) {
    MapPickState& p = program().pick;
    std::tie(p.ptrTipX, p.ptrTipY, p.ptrBarb1X, p.ptrBarb1Y, p.ptrBarb2X, p.ptrBarb2Y, p.ptrTailX, p.ptrTailY) =
        std::tuple(a.tip.x, a.tip.y, a.barb1.x, a.barb1.y, a.barb2.x, a.barb2.y, a.tail.x, a.tail.y);
  }
};

void ExpectArrow(const DialArrow& got, const DialArrow& expected, const std::string& what) {
  EXPECT_EQ(got.tip, expected.tip) << what << ": tip";
  EXPECT_EQ(got.barb1, expected.barb1) << what << ": first barb";
  EXPECT_EQ(got.barb2, expected.barb2) << what << ": second barb";
  EXPECT_EQ(got.tail, expected.tail) << what << ": tail";
}

TEST_F(HeadingDial, TheNeedleIsAnArrowAlongTheHeading) {
  struct Case {
    const char* typed;
    float screenAngle;
    DialArrow arrow;
  };
  const Case cases[] = {
      {"0", 270, {{62, 24}, {55, 35}, {69, 35}, {62, 100}}},
      {"90", 0, {{100, 62}, {89, 55}, {89, 69}, {24, 62}}},
      {"45", 315, {{89, 35}, {76, 38}, {86, 48}, {35, 89}}},
  };
  openWithAirport();
  for (const Case& c : cases) {
    flags().heading = 0;
    ASSERT_TRUE(typeAndLeave(window().hdgTEXT, c.typed));
    EXPECT_FLOAT_EQ(compass().hdgAngle, c.screenAngle) << c.typed;
    ExpectArrow(needle(), c.arrow, std::string("heading ") + c.typed);
    EXPECT_EQ(at(c.arrow.tip), kDayNeedle.line) << c.typed;
    EXPECT_EQ(at(c.arrow.barb1), kDayNeedle.line) << c.typed;
    EXPECT_EQ(at(c.arrow.tail), kDayNeedle.line) << c.typed;
    EXPECT_EQ(at({62, 62}), kDayNeedle.hub) << c.typed;
    EXPECT_EQ(flags().heading, 1);
  }
  // The barbs' angles wrap into 0..360.
  EXPECT_FLOAT_EQ(compass().hdgBarbAngle1, 300);
  EXPECT_FLOAT_EQ(compass().hdgBarbAngle2, 330);
  EXPECT_FLOAT_EQ(compass().hdgTailAngle, 135);
  ASSERT_TRUE(typeAndLeave(window().hdgTEXT, "90"));
  EXPECT_FLOAT_EQ(compass().hdgBarbAngle1, 345);
  EXPECT_FLOAT_EQ(compass().hdgBarbAngle2, 15);
}

// The pointer's tip points from the start position toward the airport; the map's pick stores its
// points in the needle's arrow geometry, and the dial draws them, under the needle.
TEST_F(HeadingDial, TheBearingPointerIsDrawnFromThePicksPoints) {
  struct Case {
    const char* where;
    float tipAngle;  // screen angle of the tip, the start position's bearing from the airport turned round
    DialArrow arrow;
  };
  const Case cases[] = {
      {"due north", 90, {{62, 100}, {69, 89}, {55, 89}, {62, 24}}},
      {"due east", 180, {{24, 62}, {35, 69}, {35, 55}, {100, 62}}},
  };
  openWithAirport();
  for (const Case& c : cases) {
    const DialArrow arrow = ArrowAlong(c.tipAngle, 124);
    ExpectArrow(arrow, c.arrow, c.where);
    pickPointer(arrow);
    ASSERT_TRUE(choose(window().timeCOMBO, "Mid-day"));
    EXPECT_EQ(at(arrow.barb1), kDayPointer) << c.where;
    EXPECT_EQ(at(arrow.barb2), kDayPointer) << c.where;
    // The needle, straight up, is drawn last, over the pointer.
    EXPECT_EQ(at({62, 24}), kDayNeedle.line) << c.where;
    ASSERT_TRUE(choose(window().timeCOMBO, "Dusk"));
    EXPECT_EQ(at(arrow.barb1), kNightPointer) << c.where;
    EXPECT_EQ(at(arrow.barb2), kNightPointer) << c.where;
  }
}

// Dusk redraws both arrows in the night colours on the night card, where they were.
TEST_F(HeadingDial, TheTimeOfDayRecoloursTheArrowsWithoutMovingThem) {
  openWithAirport();
  ASSERT_TRUE(typeAndLeave(window().hdgTEXT, "45"));
  pickPointer(ArrowAlong(90, 124));
  const DialArrow before = needle();
  ASSERT_TRUE(choose(window().timeCOMBO, "Dusk"));
  ExpectArrow(needle(), before, "after Dusk");
  EXPECT_EQ(heading(), 45);
  EXPECT_EQ(at(before.tip), kNightNeedle.line);
  EXPECT_EQ(at({62, 62}), kNightNeedle.hub);
  EXPECT_EQ(at({69, 89}), kNightPointer);
  EXPECT_EQ(colourAt(window().hdg, 4, 4), pictureColour("light_compass_night.bmp"));
  ASSERT_TRUE(choose(window().acftCOMBO, "Hvy Aircraft"));
  EXPECT_EQ(colourAt(window().hdg, 4, 4), pictureColour("737-compass_night.bmp"));
  ExpectArrow(needle(), before, "after the heavy type");
}

TEST_F(HeadingDial, DraggingTheNeedleSetsTheHeading) {
  struct Case {
    double x;
    double y;
    int heading;
  };
  const Case cases[] = {
      {62, 0, 0},      // straight up
      {100, 62, 90},   // level with the middle, on its right
      {20, 62, 270},   // on its left
      {90, 34, 45},
      {62, 120, 180},
      {61, 0, 359},    // just left of straight up
      {61, -60, 360},  // closer still: rounds to 360, kept as 360
  };
  openWithAirport();
  for (const Case& c : cases) {
    flags().heading = 0;
    ASSERT_TRUE(dragNeedle(window().hdg, c.x, c.y));
    EXPECT_EQ(heading(), c.heading) << c.x << ", " << c.y;
    EXPECT_EQ(box(), std::to_string(c.heading) + " TRU") << c.x << ", " << c.y;
    const DialArrow expected = ArrowAlong(compass().hdgAngle, 124);
    ExpectArrow(needle(), expected, "drag to " + std::to_string(c.heading));
    EXPECT_EQ(at(expected.tip), kDayNeedle.line);
    EXPECT_EQ(flags().heading, 1);
  }
}

TEST_F(HeadingDial, MovesThatAreNoDragChangeNothing) {
  openWithAirport();
  ASSERT_TRUE(typeAndLeave(window().hdgTEXT, "45"));
  flags().heading = 0;
  const gfx::Bitmap before = window().hdg.image();
  EXPECT_TRUE(dragNeedle(window().hdg, 62, 62));
  for (int buttons : std::initializer_list<int>{0, ui::kRightButton, ui::kLeftButton | ui::kRightButton}) {
    EXPECT_TRUE(moveOverDial(window().hdg, 100, 62, buttons));
  }
  EXPECT_EQ(heading(), 45);
  EXPECT_EQ(box(), "045 TRU");
  EXPECT_EQ(flags().heading, 0);
  EXPECT_TRUE(window().hdg.image() == before);
}

TEST_F(HeadingDial, TheTypedHeadingShowsThreeDigits) {
  struct Case {
    const char* text;
    bool pasted;
    int heading;
    const char* shown;
  };
  const Case cases[] = {
      {"360", false, 0, "000 TRU"},
      {"5", false, 5, "005 TRU"},
      {"", false, 0, "000 TRU"},
      {"359", false, 359, "359 TRU"},
      {"40000", false, 0, "000 TRU"},  // beyond a 16-bit number
      {"99999999999999999999", false, 0, "000 TRU"},
      {"0090", false, 90, "090 TRU"},
      {"359.4", true, 0, "000 TRU"},  // above 359
      {"358.6", true, 359, "359 TRU"},
      {"12.5", true, 12, "012 TRU"},  // halves go to the even neighbour
      {"13.5", true, 14, "014 TRU"},
      {" 90 ", true, 90, "090 TRU"},
      {"1e3", true, 0, "000 TRU"},
      {"0x10", true, 0, "000 TRU"},
      {"12abc", true, 0, "000 TRU"},
      {"-5", true, 0, "000 TRU"},
      {"270 TRU", true, 270, "270 TRU"},  // what a drag wrote while the box had the focus
  };
  openWithAirport();
  for (const Case& c : cases) {
    flags().heading = 0;
    if (c.pasted) {
      ASSERT_TRUE(paste(window().hdgTEXT, c.text));
      ASSERT_TRUE(leave(window().hdgTEXT));
    } else {
      ASSERT_TRUE(typeAndLeave(window().hdgTEXT, c.text));
    }
    EXPECT_EQ(heading(), c.heading) << "'" << c.text << "'";
    EXPECT_EQ(box(), c.shown) << "'" << c.text << "'";
    EXPECT_EQ(flags().heading, 1);
  }
}

TEST_F(HeadingDial, TheLoadSetsTheSavedHeadingOnTheHiddenDial) {
  saveChoices({.heading = "270"});
  open();
  EXPECT_EQ(heading(), 270);
  EXPECT_EQ(box(), "270 TRU");
  EXPECT_FALSE(window().hdg.visible());
  setAirportAsSetDoes();
  EXPECT_TRUE(window().hdg.visible());
  EXPECT_EQ(heading(), 270);
}

// With neither type chosen the dial keeps its card; the heading itself needs no type.
TEST_F(HeadingDial, WithoutATypeTheCardStays) {
  openWithAirport(0, "Hvy Aircraft");
  window().acftCOMBO.setListIndex(-1);
  ASSERT_TRUE(typeAndLeave(window().hdgTEXT, "90"));
  EXPECT_EQ(heading(), 90);
  EXPECT_EQ(colourAt(window().hdg, 4, 4), pictureColour("737-compass.bmp"));
  ASSERT_TRUE(dragNeedle(window().hdg, 20, 62));
  EXPECT_EQ(heading(), 270);
}

TEST_F(HeadingDial, AMissingCardLeavesTheNeedleOnBlack) {
  openWithAirport();
  removePicture("light_compass.bmp");
  ASSERT_TRUE(typeAndLeave(window().hdgTEXT, "90"));
  EXPECT_EQ(colourAt(window().hdg, 4, 4), gfx::kBlack);
  EXPECT_EQ(at(needle().tip), kDayNeedle.line);
  EXPECT_EQ(box(), "090 TRU");
}

}  // namespace
}  // namespace alm::quickflight
