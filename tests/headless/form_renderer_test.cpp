// The form renderer draws what the screen would show: back colours, pictures clipped to their box,
// label text in its colour, later controls over earlier ones.
#include "platform/headless/form_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/headless_fixture.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/no_border.h"
#include "ui/picture_box.h"

namespace alm::ui {
namespace {

constexpr double kTwipsPerPixel = 15;  // at 96 dots per inch
constexpr gfx::Pixel kFormBack{0x20, 0x20, 0x20, 255};
constexpr gfx::Pixel kRed{255, 0, 0, 255};
constexpr gfx::Pixel kGreen{0, 255, 0, 255};

double Twips(int pixels) { return pixels * kTwipsPerPixel; }

class FormRenderer : public testing::HeadlessFixture {
 protected:
  Form form_{ui(), "Form1"};
  PictureBox& box_ = form_.add<PictureBox>("Picture1", nullptr);
  Label& label_ = form_.add<Label>("Label1", nullptr);

  void SetUp() override {
    form_.setWidth(Twips(100));
    form_.setHeight(Twips(100));
    form_.setBackColor(gfx::Rgb(kFormBack.r, kFormBack.g, kFormBack.b));
    box_.setBounds(Twips(10), Twips(10), Twips(40), Twips(40));
    box_.setScaleMode(ScaleMode::Pixel);
    box_.setBackColor(gfx::Rgb(255, 0, 0));
    box_.cls();
    label_.setBounds(Twips(0), Twips(60), Twips(100), Twips(30));
    label_.setFont(gfx::Font{"MS Sans Serif", 14, true});
    label_.setForeColor(gfx::Rgb(0, 0, 255));
    label_.setBackColor(gfx::kWhite);
  }

  // Pixels inside the rectangle that are mostly the text colour.
  static int BluePixels(const gfx::Bitmap& b, int left, int top, int width, int height) {
    int count = 0;
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) {
        const gfx::Pixel p = b.at(x, y);
        if (p.b > 200 && p.r < 100 && p.g < 100) ++count;
      }
    }
    return count;
  }
};

TEST_F(FormRenderer, ShowsTheFormsBackColourAndAColouredPictureBox) {
  const gfx::Bitmap shot = headless::RenderForm(form_);
  ASSERT_EQ(shot.width(), 100);
  ASSERT_EQ(shot.height(), 100);
  EXPECT_EQ(shot.at(5, 5), kFormBack);
  EXPECT_EQ(shot.at(10, 10), kRed);
  EXPECT_EQ(shot.at(49, 49), kRed);
  EXPECT_EQ(shot.at(50, 50), kFormBack);
}

TEST_F(FormRenderer, ShowsALabelsTextInItsColourOnItsBackColour) {
  label_.setCaption("Hello");
  const gfx::Bitmap shot = headless::RenderForm(form_);
  EXPECT_GT(BluePixels(shot, 0, 60, 100, 30), 20);
  EXPECT_EQ(BluePixels(shot, 0, 0, 100, 60), 0);
  EXPECT_EQ(shot.at(99, 89), gfx::ToPixel(gfx::kWhite)) << "the label's back colour beyond its text";
  EXPECT_EQ(shot.at(50, 95), kFormBack);
}

TEST_F(FormRenderer, ADisabledLabelIsGreyAndATransparentOneShowsWhatIsUnder) {
  label_.setCaption("Hello");
  label_.setEnabled(false);
  EXPECT_EQ(BluePixels(headless::RenderForm(form_), 0, 60, 100, 30), 0);
  label_.setEnabled(true);
  label_.setTransparent(true);
  const gfx::Bitmap shot = headless::RenderForm(form_);
  EXPECT_GT(BluePixels(shot, 0, 60, 100, 30), 20);
  EXPECT_EQ(shot.at(99, 89), kFormBack);
}

TEST_F(FormRenderer, AlignmentMovesTheText) {
  label_.setCaption("Hi");
  label_.setAlignment(Alignment::Right);
  const gfx::Bitmap right = headless::RenderForm(form_);
  EXPECT_EQ(BluePixels(right, 0, 60, 50, 30), 0);
  EXPECT_GT(BluePixels(right, 50, 60, 50, 30), 0);
}

TEST_F(FormRenderer, APictureBoxClipsItsContents) {
  auto& image = form_.add<Image>("Image1", &box_);
  image.setPicture(std::make_shared<const gfx::Bitmap>(20, 20, kGreen));
  image.move(30, 30);  // the box's pixel scale; the picture reaches 10 pixels past the box
  const gfx::Bitmap shot = headless::RenderForm(form_);
  EXPECT_EQ(shot.at(10 + 35, 10 + 35), kGreen);
  EXPECT_EQ(shot.at(10 + 39, 10 + 39), kGreen);
  EXPECT_EQ(shot.at(10 + 41, 10 + 41), kFormBack);
}

TEST_F(FormRenderer, TransparentPicturePixelsShowTheBoxBelow) {
  auto& image = form_.add<Image>("Image1", &box_);
  gfx::Bitmap picture(4, 1, kGreen);
  picture.set(1, 0, gfx::Pixel{0, 0, 0, 0});
  image.setPicture(std::make_shared<const gfx::Bitmap>(picture));
  const gfx::Bitmap shot = headless::RenderForm(form_);
  EXPECT_EQ(shot.at(10, 10), kGreen);
  EXPECT_EQ(shot.at(11, 10), kRed);
}

TEST_F(FormRenderer, AStretchedImageFillsItsRectangle) {
  auto& image = form_.add<Image>("Image1", nullptr);
  image.setPicture(std::make_shared<const gfx::Bitmap>(2, 2, kGreen));
  image.setStretch(true);
  image.setBounds(Twips(60), Twips(0), Twips(30), Twips(30));
  const gfx::Bitmap shot = headless::RenderForm(form_);
  EXPECT_EQ(shot.at(60, 0), kGreen);
  EXPECT_EQ(shot.at(89, 29), kGreen);
  EXPECT_EQ(shot.at(90, 30), kFormBack);
}

TEST_F(FormRenderer, LaterControlsLieOverEarlierOnesAndHiddenOnesAreNotDrawn) {
  auto& cover = form_.add<PictureBox>("Picture2", nullptr);
  cover.setBounds(Twips(30), Twips(30), Twips(40), Twips(40));
  cover.setBackColor(gfx::Rgb(0, 255, 0));
  cover.cls();
  EXPECT_EQ(headless::RenderForm(form_).at(40, 40), kGreen);
  cover.setVisible(false);
  EXPECT_EQ(headless::RenderForm(form_).at(40, 40), kRed);
  box_.setVisible(false);
  EXPECT_EQ(headless::RenderForm(form_).at(20, 20), kFormBack);
}

TEST_F(FormRenderer, WhatIsDrawnOnAPictureBoxIsShown) {
  box_.setForeColor(gfx::Rgb(0, 255, 0));
  box_.line(0, 20, 39, 20, gfx::Rgb(0, 255, 0));
  const gfx::Bitmap shot = headless::RenderForm(form_);
  EXPECT_EQ(shot.at(10 + 20, 10 + 20), kGreen);
  EXPECT_EQ(shot.at(10 + 20, 10 + 10), kRed);
}

TEST_F(FormRenderer, ListsHighlightTheSelectedItem) {
  auto& list = form_.add<ListBox>("List1", nullptr);
  list.setBounds(Twips(0), Twips(0), Twips(100), Twips(100));
  list.addItem("first");
  list.addItem("second");
  const gfx::Bitmap before = headless::RenderForm(form_);
  list.setListIndex(1);
  const gfx::Bitmap after = headless::RenderForm(form_);
  const auto navy = [](const gfx::Bitmap& b) {
    return std::count(b.pixels().begin(), b.pixels().end(), gfx::Pixel{0, 0, 128, 255});
  };
  EXPECT_EQ(navy(before), 0);
  EXPECT_GT(navy(after), 100);
}

// Over a red box, the frame's strips are black and its inside shows the box.
TEST_F(FormRenderer, ANoBorderDrawsOnlyItsFourStrips) {
  auto& frame = form_.add<NoBorder>("NoBorder1", nullptr);
  frame.setBounds(Twips(10), Twips(10), Twips(40), Twips(40));
  const gfx::Bitmap shot = headless::RenderForm(form_);
  constexpr gfx::Pixel kBlack{0, 0, 0, 255};
  for (const auto& [x, y] : {std::pair{10, 10}, {11, 30}, {48, 30}, {49, 49}, {30, 10}, {30, 49}}) {
    EXPECT_EQ(shot.at(x, y), kBlack) << x << "," << y;
  }
  for (const auto& [x, y] : {std::pair{12, 12}, {30, 30}, {47, 47}}) EXPECT_EQ(shot.at(x, y), kRed) << x << "," << y;
  EXPECT_EQ(shot.at(50, 30), kFormBack);
}

}  // namespace
}  // namespace alm::ui
