#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/cloudgen/bmp32.h"
#include "tools/cloudgen/shipped_files.h"
#include "tools/cloudgen/texture_kind.h"
#include "ui/picture_io.h"

namespace alm::cloudgen {
namespace {

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

TEST(EncodeBmp32, WritesBottomUpRowsWithAlphaAsFourthByte) {
  ui::Bitmap bitmap(2, 2, ui::Pixel{0, 0, 0, 0});
  bitmap.set(0, 0, ui::Pixel{10, 20, 30, 40});   // top left
  bitmap.set(1, 1, ui::Pixel{50, 60, 70, 80});   // bottom right
  const std::vector<std::uint8_t> bytes = EncodeBmp32(bitmap);
  ASSERT_EQ(bytes.size(), 54u + 16u);
  EXPECT_EQ(Le32(bytes, 2), bytes.size());
  EXPECT_EQ(Le32(bytes, 10), 54u);
  EXPECT_EQ(Le32(bytes, 14), 40u);           // BITMAPINFOHEADER
  EXPECT_EQ(static_cast<std::int32_t>(Le32(bytes, 22)), 2);  // positive height: bottom-up
  EXPECT_EQ(bytes[28], 32);                  // bits per pixel
  EXPECT_EQ(Le32(bytes, 30), 0u);            // BI_RGB
  // The first row in the file is the bottom row: its second pixel is the bottom right one.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 58, bytes.begin() + 62),
            (std::vector<std::uint8_t>{70, 60, 50, 80}));
  // The last row is the top row: its first pixel is the top left one.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 62, bytes.begin() + 66),
            (std::vector<std::uint8_t>{30, 20, 10, 40}));
}

TEST(EncodeBmp32, DecodesToTheSameColours) {
  ui::Bitmap bitmap(3, 2, ui::Pixel{200, 100, 50, 128});
  bitmap.set(2, 1, ui::Pixel{1, 2, 3, 4});
  const auto bytes = EncodeBmp32(bitmap);
  const auto decoded = ui::DecodeBmp(bytes);
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->width(), 3);
  ASSERT_EQ(decoded->height(), 2);
  EXPECT_EQ(decoded->at(0, 0).r, 200);
  EXPECT_EQ(decoded->at(2, 1).b, 3);
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(ShippedCloudFiles, HoldsEveryFileTheWriterReadsForTheShippedSets) {
  const std::vector<std::string> files = ShippedCloudFiles();
  for (const char* name : {"CIRRUS_BROKEN_3", "CUMULUS_FEW_ABOVE_2", "STRATUS_SCATTERED_ABOVE_1", "CLD1_1",
                           "CLD10_3", "CIRRUS_OVERCAST_1", "CUMULONIMBUS_OVERCAST_ABOVE_1", "CUMULUS_OVERCAST_1",
                           "STRATUS_OVERCAST_ABOVE_1", "JET", "FOGGY"}) {
    EXPECT_TRUE(Contains(files, name)) << name;
  }
}

TEST(ShippedCloudFiles, LeavesOutTheBackupSetAndOvercastOfLaterSets) {
  const std::vector<std::string> files = ShippedCloudFiles();
  for (const char* name : {"CUMULUS_OVERCAST_4", "CLD1_4", "CUMULUS_OVERCAST_2", "STRATUS_OVERCAST_3",
                           "CUMULONIMBUS_BROKEN_1"}) {
    EXPECT_FALSE(Contains(files, name)) << name;
  }
}

TEST(ShippedCloudFiles, EveryFileHasAPainter) {
  for (const std::string& name : ShippedCloudFiles()) {
    const SetFile file = SplitSetFile(name);
    EXPECT_TRUE(KindOf(file.texture).has_value()) << name;
  }
}

struct SplitCase {
  const char* name;
  const char* texture;
  int set;
};

class SplitSetFileTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitSetFileTest, SeparatesTextureAndSet) {
  const SetFile file = SplitSetFile(GetParam().name);
  EXPECT_EQ(file.texture, GetParam().texture);
  EXPECT_EQ(file.set, GetParam().set);
}

INSTANTIATE_TEST_SUITE_P(Names, SplitSetFileTest,
                         testing::Values(SplitCase{"CUMULUS_FEW_2", "CUMULUS_FEW", 2},
                                         SplitCase{"CLD10_3", "CLD10", 3}, SplitCase{"CLD1_1", "CLD1", 1},
                                         SplitCase{"JET", "JET", 0},
                                         SplitCase{"CUMULUS_FEW", "CUMULUS_FEW", 0}));

struct KindCase {
  const char* texture;
  Family family;
  Coverage coverage;
  bool above;
  int variant;
};

class KindOfTest : public testing::TestWithParam<KindCase> {};

TEST_P(KindOfTest, ReadsFamilyCoverageAndView) {
  const auto kind = KindOf(GetParam().texture);
  ASSERT_TRUE(kind.has_value());
  EXPECT_EQ(kind->family, GetParam().family);
  EXPECT_EQ(kind->coverage, GetParam().coverage);
  EXPECT_EQ(kind->above, GetParam().above);
  EXPECT_EQ(kind->variant, GetParam().variant);
}

INSTANTIATE_TEST_SUITE_P(
    Names, KindOfTest,
    testing::Values(KindCase{"CUMULONIMBUS_OVERCAST_ABOVE", Family::Cumulonimbus, Coverage::Overcast, true, 0},
                    KindCase{"CUMULUS_SCATTERED", Family::Cumulus, Coverage::Scattered, false, 0},
                    KindCase{"STRATUS_FEW_ABOVE", Family::Stratus, Coverage::Few, true, 0},
                    KindCase{"CIRRUS_BROKEN", Family::Cirrus, Coverage::Broken, false, 0},
                    KindCase{"CLDCN7", Family::Puff, Coverage::Few, false, 7},
                    KindCase{"CLD10", Family::Puff, Coverage::Few, false, 10}));

TEST(KindOf, RefusesUnknownNames) {
  for (const char* name : {"CUMULUS", "CUMULUS_HEAVY", "CLD", "CLDX", "SKY"}) EXPECT_FALSE(KindOf(name)) << name;
}

}  // namespace
}  // namespace alm::cloudgen
