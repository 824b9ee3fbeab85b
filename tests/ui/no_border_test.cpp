#include "ui/no_border.h"

#include <gtest/gtest.h>

#include "support/headless_fixture.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::ui {
namespace {

class NoBorderControl : public testing::HeadlessFixture {
 protected:
  Form form_{ui(), "alm4"};
  PictureBox& background_ = form_.add<PictureBox>("BgPIC", nullptr);
  NoBorder& frame_ = form_.add<NoBorder>("NoBorder1", &background_);

  void SetUp() override { background_.setBounds(0, 0, 9600, 7200); }
};

TEST_F(NoBorderControl, Is1305By315TwipsWithStripsOf30) {
  frame_.setBounds(6015, 630, 1305, 315);
  struct Expected {
    const char* name;
    double left, top, width, height;
  };
  const Expected expected[] = {{"Picture1", 0, 0, 1305, 30},
                               {"Picture2", 0, 285, 1305, 30},
                               {"Picture3", 0, 0, 30, 315},
                               {"Picture4", 1275, 0, 30, 315}};
  for (std::size_t i = 0; i < NoBorder::kStripCount; ++i) {
    const NoBorder::Strip& s = frame_.strips()[i];
    EXPECT_EQ(s.name, expected[i].name);
    EXPECT_EQ(s.left, expected[i].left) << s.name;
    EXPECT_EQ(s.top, expected[i].top) << s.name;
    EXPECT_EQ(s.width, expected[i].width) << s.name;
    EXPECT_EQ(s.height, expected[i].height) << s.name;
  }
  EXPECT_EQ(frame_.stripPixelRect(1), (gfx::PixelRect{401, 61, 87, 2}));
}

TEST_F(NoBorderControl, TheStripsFollowEveryChangeOfSize) {
  frame_.setBounds(0, 0, 1305, 315);
  frame_.setWidth(600);
  EXPECT_EQ(frame_.strips()[0].width, 600);
  EXPECT_EQ(frame_.strips()[3].left, 570);
  frame_.setHeight(300);
  EXPECT_EQ(frame_.strips()[1].top, 270);
  EXPECT_EQ(frame_.strips()[2].height, 300);
}

// At 120 dots per inch the 30 twips are two and a half pixels; the strips still meet their edges.
TEST_F(NoBorderControl, StripsShareTheirEdgesAtAnyResolution) {
  ui().setScreenDpi(120);
  frame_.setBounds(6015, 630, 1305, 315);
  const gfx::PixelRect outer = frame_.pixelRect();
  const gfx::PixelRect top = frame_.stripPixelRect(0);
  const gfx::PixelRect right = frame_.stripPixelRect(3);
  EXPECT_EQ(top.left, outer.left);
  EXPECT_EQ(top.left + top.width, right.left + right.width);
  EXPECT_EQ(right.top + right.height, frame_.stripPixelRect(1).top + frame_.stripPixelRect(1).height);
}

}  // namespace
}  // namespace alm::ui
