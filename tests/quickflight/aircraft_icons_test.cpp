// The aircraft icon of each heading and the icon files of each aircraft type.
#include "quickflight/map/aircraft_icons.h"

#include <gtest/gtest.h>

#include "support/program_fixture.h"

namespace alm::quickflight {
namespace {

// The table pins both edges of every 45-degree band, for example 22 → 4 and 23 → 5, or 157 → 7 and
// 158 → 0. Headings 158 to 202 give sector 0, and 338 through 0 to 22 give sector 4, as do 360, -1
// and 361.
TEST(AircraftIcons, EachHeadingShowsTheIconOfItsSector) {
  const struct {
    int heading;
    int sector;
  } cases[] = {{0, 4},   {22, 4},  {23, 5},  {67, 5},  {68, 6},  {112, 6}, {113, 7}, {157, 7}, {158, 0},
               {180, 0}, {202, 0}, {203, 1}, {247, 1}, {248, 2}, {292, 2}, {293, 3}, {337, 3}, {338, 4},
               {359, 4}, {360, 4}, {-1, 4},  {361, 4}};
  for (const auto& c : cases) EXPECT_EQ(IconSectorOf(c.heading), c.sector) << c.heading;
}

class AircraftIconFiles : public alm::testing::ProgramFixture {};

// One MapState carries through the refreshes. "Hvy Aircraft" and "Glider" both leave plane files,
// and "Lt Aircraft" switches to cess files. A fresh state refreshed with empty text keeps empty
// names.
TEST_F(AircraftIconFiles, TheTypeNamesItsPicturesAndAnyOtherTextKeepsThem) {
  MapState map;
  RefreshIconFiles(app(), map, "Hvy Aircraft");
  EXPECT_EQ(map.aircraftIconFiles[0], "C:\\Aerolume\\Images\\plane0.gif");
  EXPECT_EQ(map.aircraftIconFiles[4], "C:\\Aerolume\\Images\\plane4.gif");
  RefreshIconFiles(app(), map, "Glider");
  EXPECT_EQ(map.aircraftIconFiles[7], "C:\\Aerolume\\Images\\plane7.gif");
  RefreshIconFiles(app(), map, "Lt Aircraft");
  EXPECT_EQ(map.aircraftIconFiles[7], "C:\\Aerolume\\Images\\cess7.gif");
  MapState fresh;
  RefreshIconFiles(app(), fresh, "");
  EXPECT_EQ(fresh.aircraftIconFiles[4], "");
}

}  // namespace
}  // namespace alm::quickflight
