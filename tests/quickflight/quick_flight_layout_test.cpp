// The window is built from its design table: every control in the table's order, of the table's
// kind, in the table's picture box, at the table's place.
#include "quickflight/window/quick_flight_layout.h"

#include <gtest/gtest.h>

#include "quickflight/window/quick_flight_window.h"
#include "support/quick_flight_fixture.h"

namespace alm::quickflight {
namespace {

using QuickFlightLayout = testing::QuickFlightFixture;

TEST_F(QuickFlightLayout, TheWindowHoldsTheTablesControlsInItsOrder) {
  start();
  const std::vector<ui::Control*> controls = window().controls();
  ASSERT_EQ(controls.size(), std::size(kAlm4Controls));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ControlDesign& d = kAlm4Controls[i];
    EXPECT_EQ(controls[i]->name(), d.name);
    EXPECT_EQ(controls[i]->kind(), ui::KindOf(d.type)) << d.name;
    EXPECT_EQ(controls[i]->container() ? controls[i]->container()->name() : "", d.container) << d.name;
  }
}

// At 96 dots per inch, 15 twips a pixel; the map's and the instruments' contents in their own units.
// The load's pick has centred the aircraft icon on the start marker at (-100, -100), off the map.
TEST_F(QuickFlightLayout, ControlsLieWhereTheDesignPutsThem) {
  start();
  const std::pair<const char*, gfx::PixelRect> cases[] = {
      {"ZoomInPIC", {38, 9, 20, 16}},   {"AptTEXT", {71, 9, 141, 19}},    {"aptmap", {11, 40, 376, 376}},
      {"Label1", {15, 208, 367, 36}},  {"Image1", {-107, -78, 36, 36}},   {"altpic", {400, 71, 88, 328}},
      {"hdg", {502, 271, 124, 124}},     {"OkPIC", {552, 437, 66, 26}},
      {"NoBorder4", {477, 8, 150, 21}}, {"infoTEXT", {9, 425, 378, 18}},
  };
  for (const auto& [name, pixels] : cases) EXPECT_EQ(window().find(name)->pixelRect(), pixels) << name;
  EXPECT_EQ(window().aptmap.scaleWidth(), 376);
  EXPECT_EQ(window().aptmap.scaleHeight(), 376);
  EXPECT_EQ(window().Image1.width(), 36);
  // The load's typed altitude has already placed the bar's icon; its size is the design's.
  EXPECT_EQ(window().altacft.pixelRect().width, 38);
  EXPECT_EQ(window().altacft.pixelRect().height, 24);
  EXPECT_EQ(window().altpic.scaleWidth(), 88);
  EXPECT_EQ(window().asi.scaleHeight(), 124);
}

TEST_F(QuickFlightLayout, TheDesignLooksAsTheWindowIsDrawn) {
  start();
  EXPECT_EQ(window().aptCOMBO.backColor(), gfx::kBlack);
  EXPECT_EQ(window().aptCOMBO.foreColor(), gfx::Rgb(0, 255, 255));
  EXPECT_FALSE(window().aptCOMBO.enabled());
  EXPECT_EQ(window().altTEXT.foreColor(), gfx::Rgb(128, 255, 255));
  EXPECT_EQ(window().altTEXT.font().size, 9.75);
  EXPECT_FALSE(window().altTEXT.border());
  EXPECT_EQ(window().altTEXT.alignment(), ui::Alignment::Center);
  EXPECT_EQ(window().AptTEXT.alignment(), ui::Alignment::Left);
  EXPECT_EQ(window().AptTEXT.text(), "Airport Name or ICAO");
  EXPECT_EQ(window().Label1.caption(), "NO AIRPORT SELECTED");
  EXPECT_TRUE(window().Label1.font().bold);
  EXPECT_TRUE(window().Label1.transparent());
  EXPECT_EQ(window().aptmap.toolTip(), "Airport Overview");
  EXPECT_EQ(window().hdg.fillStyle(), ui::FillStyle::Solid);
  EXPECT_FALSE(window().asi.visible());
  EXPECT_TRUE(window().altpic.visible());
  EXPECT_FALSE(window().altpic.enabled());
}

}  // namespace
}  // namespace alm::quickflight
