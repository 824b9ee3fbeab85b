// A picture box given a picture file's bytes, or the file to read, decodes them only when its pixels
// are first needed; whatever happens to the box meanwhile, it must then show what a picture decoded
// at once shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gfx/bmp_writer.h"
#include "gfx/picture_decode.h"
#include "support/headless_fixture.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::ui {
namespace {

// Pixels of distinct colours.
gfx::Bitmap Pattern(int width, int height) {
  gfx::Bitmap b(width, height);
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
      {"drawn on, then cleared", [](PictureBox& b) {
         b.line(0, 0, 300, 180, gfx::kWhite);
         b.cls();
       }},
      {"another picture held", [other](PictureBox& b) { b.setPictureToDecode(other); }},
      {"another picture given", [](PictureBox& b) { b.setPicture(gfx::Bitmap(3, 3, gfx::Pixel{9, 9, 9, 255})); }},
  };
}

class HeldPicture : public testing::HeadlessFixture {};

// Pictures larger than the 20 x 12 pixel box, and of its size exactly (which becomes its bitmap).
TEST_F(HeldPicture, ShowsWhatAPictureDecodedAtOnceShows) {
  for (const auto& file : {gfx::EncodeBmp24(Pattern(30, 20)), gfx::EncodeBmp24(Pattern(20, 12))}) {
    ASSERT_TRUE(gfx::PictureSurelyDecodes(file));
    for (const HeldCase& c : HeldCases()) {
      Form form(ui(), "Form1");
      auto& atOnce = form.add<PictureBox>("Picture1", nullptr);
      auto& held = form.add<PictureBox>("Picture2", nullptr);
      auto& heldFile = form.add<PictureBox>("Picture3", nullptr);
      for (PictureBox* box : {&atOnce, &held, &heldFile}) {
        box->setBounds(0, 0, 300, 180);  // 20 x 12 pixels
        box->setCurrentX(10);
      }
      atOnce.setPicture(*gfx::DecodePicture(file));
      held.setPictureToDecode(file);
      heldFile.setPictureFile({"C:\\a.bmp", [file] { return gfx::DecodePicture(file); }});
      for (PictureBox* box : {&held, &heldFile}) {
        EXPECT_EQ(box->currentX(), atOnce.currentX()) << c.name;
        c.meanwhile(*box);
      }
      c.meanwhile(atOnce);
      for (PictureBox* box : {&held, &heldFile}) {
        ASSERT_EQ(box->image(), atOnce.image()) << c.name << ", " << box->name();
        ASSERT_TRUE(box->picture() && atOnce.picture()) << c.name << ", " << box->name();
        EXPECT_EQ(*box->picture(), *atOnce.picture()) << c.name << ", " << box->name();
        EXPECT_EQ(box->currentX(), atOnce.currentX()) << c.name << ", " << box->name();
      }
    }
  }
}

// Without a picture the bitmap is made only when first needed; until then each resize must leave
// what it left before: the old part in the colour it had, the new part in the colour of the time.
struct UndrawnCase {
  std::string name;
  std::function<void(PictureBox&)> meanwhile;
  int width;      // the bitmap's size in pixels then
  int leftPart;   // columns that keep the first back colour; the rest has the second
};

TEST_F(HeldPicture, AnUndrawnBoxShowsTheColoursItsResizesLeft) {
  const gfx::Color first = gfx::kBlack;
  const gfx::Color second = gfx::kWhite;
  const std::vector<UndrawnCase> cases = {
      {"as sized", [](PictureBox&) {}, 20, 20},
      {"a new colour only", [&](PictureBox& b) { b.setBackColor(second); }, 20, 20},
      {"grown in the same colour", [](PictureBox& b) { b.setWidth(450); }, 30, 30},
      {"grown in a new colour", [&](PictureBox& b) {
         b.setBackColor(second);
         b.setWidth(450);
       }, 30, 20},
      {"shrunk, then grown in a new colour", [&](PictureBox& b) {
         b.setWidth(150);
         b.setBackColor(second);
         b.setWidth(450);
       }, 30, 10},
      {"grown in a new colour, then cleared", [&](PictureBox& b) {
         b.setBackColor(second);
         b.setWidth(450);
         b.cls();
       }, 30, 0},
  };
  for (const UndrawnCase& c : cases) {
    Form form(ui(), "Form1");
    auto& box = form.add<PictureBox>("Picture1", nullptr);
    box.setBackColor(first);
    box.setBounds(0, 0, 300, 180);  // 20 x 12 pixels
    c.meanwhile(box);
    gfx::Bitmap expected(c.width, 12, gfx::ToPixel(second));
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < c.leftPart; ++x) expected.set(x, y, gfx::ToPixel(first));
    }
    EXPECT_EQ(box.image(), expected) << c.name;
  }
}

// A box that lost its bitmap by being sized to nothing shows its picture again only when cleared.
TEST_F(HeldPicture, APictureComesBackAtTheClearAfterTheBoxWasEmpty) {
  Form form(ui(), "Form1");
  auto& box = form.add<PictureBox>("Picture1", nullptr);
  box.setBackColor(gfx::kBlack);
  box.setBounds(0, 0, 45, 45);  // 3 x 3 pixels
  const gfx::Pixel red{255, 0, 0, 255};
  box.setPicture(gfx::Bitmap(3, 3, red));
  box.setWidth(0);
  box.setWidth(45);
  EXPECT_EQ(box.image(), gfx::Bitmap(3, 3, gfx::ToPixel(gfx::kBlack)));
  box.cls();
  EXPECT_EQ(box.image(), gfx::Bitmap(3, 3, red));
}

}  // namespace
}  // namespace alm::ui
