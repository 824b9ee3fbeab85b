// A picture box given a picture file's bytes decodes them only when its pixels are first needed;
// whatever happens to the box meanwhile, it must then show what a picture decoded at once shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gfx/bmp_writer.h"
#include "gfx/picture_decode.h"
#include "support/headless_fixture.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::ui {
namespace {

// 30 x 20 pixels of distinct colours, larger than the 20 x 12 pixel box in both directions after
// the box shrinks, smaller once it grows.
gfx::Bitmap Pattern() {
  gfx::Bitmap b(30, 20);
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      b.set(x, y, gfx::Pixel{static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 12), 77, 255});
    }
  }
  return b;
}

struct HeldCase {
  std::string name;
  std::function<void(PictureBox&)> meanwhile;  // what happens between the load and the first look
};

std::vector<HeldCase> HeldCases() {
  const std::vector<std::uint8_t> other = gfx::EncodeBmp24(gfx::Bitmap(4, 4, gfx::Pixel{1, 2, 3, 255}));
  return {
      {"nothing", [](PictureBox&) {}},
      {"the same size set again", [](PictureBox& b) { b.setBounds(0, 0, 300, 180); }},
      {"grown", [](PictureBox& b) { b.setBounds(0, 0, 600, 450); }},
      {"shrunk, then grown", [](PictureBox& b) {
         b.setWidth(150);
         b.setHeight(90);
         b.setBounds(0, 0, 600, 450);
       }},
      {"a new back colour", [](PictureBox& b) { b.setBackColor(gfx::kWhite); }},
      {"grown, after a new back colour", [](PictureBox& b) {
         b.setBackColor(gfx::kWhite);
         b.setWidth(600);
       }},
      {"cleared with a new back colour, then grown", [](PictureBox& b) {
         b.setBackColor(gfx::kWhite);
         b.cls();
         b.setWidth(600);
       }},
      {"drawn on", [](PictureBox& b) { b.line(0, 0, 300, 180, gfx::kWhite); }},
      {"printed on", [](PictureBox& b) {
         b.setCurrentX(30);
         b.print("x");
       }},
      {"made its own picture", [](PictureBox& b) { b.pictureFromImage(); }},
      {"another picture held", [other](PictureBox& b) { b.setPictureToDecode(other); }},
      {"another picture given", [](PictureBox& b) { b.setPicture(gfx::Bitmap(3, 3, gfx::Pixel{9, 9, 9, 255})); }},
  };
}

class HeldPicture : public testing::HeadlessFixture {};

TEST_F(HeldPicture, ShowsWhatAPictureDecodedAtOnceShows) {
  const std::vector<std::uint8_t> file = gfx::EncodeBmp24(Pattern());
  ASSERT_TRUE(gfx::PictureSurelyDecodes(file));
  for (const HeldCase& c : HeldCases()) {
    Form form(ui(), "Form1");
    auto& atOnce = form.add<PictureBox>("Picture1", nullptr);
    auto& held = form.add<PictureBox>("Picture2", nullptr);
    for (PictureBox* box : {&atOnce, &held}) {
      box->setBounds(0, 0, 300, 180);  // 20 x 12 pixels
      box->setCurrentX(10);
    }
    atOnce.setPicture(*gfx::DecodePicture(file));
    held.setPictureToDecode(file);
    EXPECT_EQ(held.currentX(), atOnce.currentX()) << c.name;
    c.meanwhile(atOnce);
    c.meanwhile(held);
    ASSERT_EQ(held.image(), atOnce.image()) << c.name;
    ASSERT_TRUE(held.picture() && atOnce.picture()) << c.name;
    EXPECT_EQ(*held.picture(), *atOnce.picture()) << c.name;
    EXPECT_EQ(held.currentX(), atOnce.currentX()) << c.name;
  }
}

}  // namespace
}  // namespace alm::ui
