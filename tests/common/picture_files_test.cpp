// A window not shown yet looks only at the start of its picture files, answers from it whether the
// picture loads, and reads the rest when the picture is first needed or the window is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/picture_files.h"
#include "gfx/bmp_writer.h"
#include "gfx/canvas.h"
#include "gfx/picture_decode.h"
#include "support/headless_fixture.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::common {
namespace {

constexpr char kFile[] = "C:\\Aerolume\\Images\\bg.bmp";
const gfx::Pixel kBack = gfx::ToPixel(gfx::kBlack);

using Bytes = std::vector<std::uint8_t>;

gfx::Bitmap Pattern(int width, int height, std::uint8_t blue) {
  gfx::Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      b.set(x, y, gfx::Pixel{static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 12), blue, 255});
    }
  }
  return b;
}

// Larger than the start the load looks at, so that the rest is left to read.
const gfx::Bitmap kPicture = Pattern(100, 60, 77);
static_assert(100 * 60 * 3 > kFirstLookBytes);
// A button's picture, which the look reads whole.
const gfx::Bitmap kSmallPicture = Pattern(30, 20, 9);

class PictureFiles : public testing::HeadlessFixture {
 protected:
  PictureFiles() : form_(ui(), "Form1"), box_(form_.add<ui::PictureBox>("Picture1", nullptr)) {
    box_.setBackColor(gfx::kBlack);
    box_.setBounds(0, 0, 300, 180);  // 20 x 12 pixels
  }

  void put(const Bytes& bytes) {
    ASSERT_TRUE(platform().files().putFile(kFile, std::string(bytes.begin(), bytes.end())));
  }
  long reads() {
    const auto& all = platform().records().fileReads;
    return std::count(all.begin(), all.end(), kFile);
  }
  // What the box shows with the picture loaded at once.
  static gfx::Bitmap Shown(const gfx::Bitmap& picture) {
    gfx::Bitmap expected(20, 12, kBack);
    gfx::Blit(picture, expected, 0, 0);
    return expected;
  }

  ui::Form form_;
  ui::PictureBox& box_;
};

TEST_F(PictureFiles, AHiddenWindowReadsOnlyTheStartUntilThePictureIsNeeded) {
  put(gfx::EncodeBmp24(kPicture));
  ASSERT_TRUE(LoadPictureIntoBox(platform(), box_, kFile));
  EXPECT_EQ(reads(), 1) << "the start only";
  EXPECT_EQ(box_.image(), Shown(kPicture));
  ASSERT_TRUE(box_.picture());
  EXPECT_EQ(*box_.picture(), kPicture);
  EXPECT_EQ(reads(), 2);
}

// The one opening of the look is all a small picture costs; the window shows what was read then.
TEST_F(PictureFiles, ASmallPictureIsReadWholeAtTheFirstLook) {
  put(gfx::EncodeBmp24(kSmallPicture));
  ASSERT_TRUE(LoadPictureIntoBox(platform(), box_, kFile));
  EXPECT_EQ(reads(), 1);
  put(gfx::EncodeBmp24(kPicture));
  form_.show();
  EXPECT_EQ(box_.image(), Shown(kSmallPicture));
  ASSERT_TRUE(box_.picture());
  EXPECT_EQ(*box_.picture(), kSmallPicture);
  EXPECT_EQ(reads(), 1) << "the show opens the file no more";
  form_.hide();
}

TEST_F(PictureFiles, TheShowReadsWhatTheWindowShowsAndNothingElse) {
  put(gfx::EncodeBmp24(kPicture));
  ui::PictureBox& hidden = form_.add<ui::PictureBox>("Picture2", nullptr);
  hidden.setVisible(false);
  ASSERT_TRUE(LoadPictureIntoBox(platform(), box_, kFile));
  ASSERT_TRUE(LoadPictureIntoBox(platform(), hidden, kFile));
  platform().clearRecords();
  form_.show();
  EXPECT_EQ(reads(), 1) << "the shown box's file, before the window is on screen";
  platform().clearRecords();
  EXPECT_EQ(box_.image(), Shown(kPicture));
  EXPECT_EQ(reads(), 0);
  form_.hide();
}

TEST_F(PictureFiles, AShownWindowReadsTheWholeFileAtTheLoad) {
  put(gfx::EncodeBmp24(kPicture));
  form_.show();
  platform().clearRecords();
  ASSERT_TRUE(LoadPictureIntoBox(platform(), box_, kFile));
  EXPECT_EQ(reads(), 1);
  put(gfx::EncodeBmp24(Pattern(30, 20, 5)));
  EXPECT_EQ(box_.image(), Shown(kPicture)) << "what was read at the load";
  form_.hide();
}

// The load's answer is what reading the whole file would have given; what a false leaves is the
// callers' own fallback.
TEST_F(PictureFiles, TheLoadAnswersFromTheStartAsTheWholeFileWould) {
  Bytes damaged = gfx::EncodeBmp24(kPicture);
  damaged.resize(damaged.size() - 40);
  const struct {
    const char* name;
    std::function<void()> file;
    bool loads;
  } cases[] = {
      {"missing", [] {}, false},
      {"too short for its rows", [&] { put(damaged); }, false},
      {"no picture", [this] { put(Bytes(400, 'x')); }, false},
      {"smaller than its start", [this] { put(gfx::EncodeBmp24(Pattern(2, 2, 9))); }, true},
  };
  for (const auto& c : cases) {
    platform().files().deleteFile(kFile);
    c.file();
    box_.setPicture(kPicture);
    platform().clearRecords();
    EXPECT_EQ(LoadPictureIntoBox(platform(), box_, kFile), c.loads) << c.name;
    if (!c.loads) {
      EXPECT_EQ(box_.image(), Shown(kPicture)) << c.name << ": the box as it was";
    }
    EXPECT_EQ(box_.image().width(), 20) << c.name;
    EXPECT_LE(reads(), 2) << c.name;
  }
}

// Between the look at its start and the read, the file may change: it decodes as it can, never past
// the size it had, and a picture that no longer decodes shows none.
TEST_F(PictureFiles, AFileThatChangedBeforeItsReadDecodesAsItCan) {
  const Bytes file = gfx::EncodeBmp24(kPicture);
  Bytes grown = file;
  grown.insert(grown.end(), 5000, 0xAB);
  Bytes cut = file;
  cut.resize(file.size() / 2);
  Bytes otherColours = gfx::EncodeBmp24(Pattern(100, 60, 200));
  const gfx::Bitmap blank(20, 12, kBack);
  const struct {
    const char* name;
    std::function<void()> change;
    gfx::Bitmap shown;
  } cases[] = {
      {"bytes added after it", [&] { put(grown); }, Shown(kPicture)},
      {"other pixels of the same size", [&] { put(otherColours); }, Shown(Pattern(100, 60, 200))},
      {"a larger picture, cut at the old size", [this] { put(gfx::EncodeBmp24(Pattern(110, 70, 1))); }, blank},
      {"cut short", [&] { put(cut); }, blank},
      {"deleted", [this] { platform().files().deleteFile(kFile); }, blank},
      {"unreadable", [this] { platform().refuseRead = [](const std::string&) { return true; }; }, blank},
  };
  for (const auto& c : cases) {
    put(file);
    platform().refuseRead = nullptr;
    ASSERT_TRUE(LoadPictureIntoBox(platform(), box_, kFile)) << c.name;
    c.change();
    EXPECT_EQ(box_.image(), c.shown) << c.name;
    EXPECT_EQ(box_.picture() != nullptr, c.shown != blank) << c.name;
  }
  platform().refuseRead = nullptr;
}

TEST_F(PictureFiles, AnImageOfAHiddenWindowIsReadWhenItsPictureIsFirstAskedFor) {
  auto& image = form_.add<ui::Image>("Image1", nullptr);
  put(gfx::EncodeBmp24(kPicture));
  ASSERT_TRUE(LoadPictureIntoImage(platform(), image, kFile));
  EXPECT_EQ(reads(), 1);
  ASSERT_TRUE(image.picture());
  EXPECT_EQ(*image.picture(), kPicture);
  EXPECT_EQ(reads(), 2);

  platform().files().deleteFile(kFile);
  EXPECT_FALSE(LoadPictureIntoImage(platform(), image, kFile));
  EXPECT_TRUE(image.picture()) << "a file that is not there leaves the picture";
  put(gfx::EncodeBmp24(kPicture));
  ASSERT_TRUE(LoadPictureIntoImage(platform(), image, kFile));
  put(Bytes(2000, 'x'));
  EXPECT_FALSE(image.picture()) << "one that changed into no picture shows none";
}

}  // namespace
}  // namespace alm::common
