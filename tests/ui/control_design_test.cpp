// A window's design table: the places in twips, converted where the form measures in pixels.
#include "ui/control_design.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/headless_fixture.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::ui {
namespace {

constexpr ControlDesign kLayout[] = {
    Placed("bgPIC", {0, 0, 4710, 4380}),
    Placed("List1", {255, 795, 4170, 2640}),
    Placed("ok2PIC", {3345, 3705, 1125, 510}),
};

class DesignPlaces : public testing::HeadlessFixture {
 protected:
  Form form_{ui(), "Form2"};
  PictureBox& background_ = form_.add<PictureBox>("bgPIC", nullptr);
  ListBox& list_ = form_.add<ListBox>("List1", nullptr);
  PictureBox& ok_ = form_.add<PictureBox>("ok2PIC", &background_);
};

TEST_F(DesignPlaces, OnATwipFormEveryPlaceIsInTwips) {
  PlaceControls(form_, kLayout);
  EXPECT_EQ(list_.left(), 255);
  EXPECT_EQ(list_.height(), 2640);
  EXPECT_EQ(ok_.left(), 3345);
  EXPECT_EQ(ok_.pixelRect(), (gfx::PixelRect{223, 247, 75, 34}));
}

// Inside a picture box the places stay in the box's twips; on the form itself they become pixels.
TEST_F(DesignPlaces, OnAPixelFormTheFormsOwnControlsGetPixels) {
  form_.setScaleMode(ScaleMode::Pixel);
  PlaceControls(form_, kLayout);
  EXPECT_EQ(list_.left(), 17);
  EXPECT_EQ(list_.width(), 278);
  EXPECT_EQ(background_.width(), 314);
  EXPECT_EQ(ok_.left(), 3345);
  EXPECT_EQ(list_.pixelRect(), (gfx::PixelRect{17, 53, 278, 176}));
  EXPECT_EQ(ok_.pixelRect(), (gfx::PixelRect{223, 247, 75, 34}));
}

TEST_F(DesignPlaces, ARowForAControlTheFormLacksIsRefused) {
  constexpr ControlDesign kStray[] = {Placed("help2PIC", {2250, 3705, 1125, 510})};
  EXPECT_THROW(PlaceControls(form_, kStray), std::out_of_range);
}

// A whole row builds its control in its picture box; inside a box of its own units the twips become
// those units, so the control keeps its design size in pixels.
TEST_F(DesignPlaces, AWholeRowBuildsItsControlInItsBoxInTheBoxsUnits) {
  constexpr ControlDesign kRows[] = {
      {.name = "map", .container = "bgPIC", .place = {600, 600, 3000, 3000}, .scale = BoxScale::User, .userScale = 100},
      {.name = "caption", .type = ControlType::Label, .container = "map", .place = {300, 1500, 2400, 300},
       .text = "NO AIRPORT", .centred = true, .transparent = true},
  };
  PlaceControls(form_, kLayout);
  PictureBox& map = MakeControl<PictureBox>(form_, kRows, "map");
  Label& caption = MakeControl<Label>(form_, kRows, "caption");
  EXPECT_EQ(map.container(), &background_);
  EXPECT_EQ(caption.container(), &map);
  EXPECT_EQ(map.scaleWidth(), 100);
  EXPECT_EQ(caption.pixelRect(), (gfx::PixelRect{60, 140, 160, 20}));
  EXPECT_EQ(caption.caption(), "NO AIRPORT");
  EXPECT_EQ(caption.alignment(), Alignment::Center);
  EXPECT_TRUE(caption.transparent());
}

TEST_F(DesignPlaces, ARowOfAnotherKindOrInAMissingBoxIsRefused) {
  constexpr ControlDesign kRows[] = {
      {.name = "List1", .type = ControlType::Label},
      {.name = "stray", .container = "noBox"},
  };
  EXPECT_THROW(ApplyDesign(list_, kRows[0]), std::logic_error);
  EXPECT_THROW(MakeControl<PictureBox>(form_, kRows, "stray"), std::logic_error);
  EXPECT_THROW(DesignOf(kRows, "other"), std::out_of_range);
}

}  // namespace
}  // namespace alm::ui
