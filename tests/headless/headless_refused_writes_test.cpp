// A disk that refuses one file's writes (full, or the file held by another program) fails every way
// of writing or replacing that file, and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace alm::headless {
namespace {

constexpr char kRefused[] = "C:\\FS2000\\Pilots\\Aerolume.flt";
constexpr char kOther[] = "C:\\FS2000\\Pilots\\other.flt";

class HeadlessRefusedWrites : public testing::HeadlessFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform().files().putFile(kRefused, "old"));
    ASSERT_TRUE(platform().files().putFile(kOther, "other"));
    platform().refuseWrite = [](const std::string& path) { return path == kRefused; };
  }
  std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }
  std::string text(const std::string& path) { return platform().files().fileText(path).value_or("<gone>"); }
};

TEST_F(HeadlessRefusedWrites, EveryWriteOfThatFileFails) {
  EXPECT_FALSE(platform().writeFile(kRefused, bytes("new")));
  EXPECT_FALSE(platform().overwriteFileStart(kRefused, bytes("N")));
  EXPECT_FALSE(platform().copyFile(kOther, kRefused));
  EXPECT_FALSE(platform().renameFile(kOther, kRefused, true));
  EXPECT_EQ(text(kRefused), "old");
  EXPECT_EQ(text(kOther), "other");
}

TEST_F(HeadlessRefusedWrites, OtherFilesAndReadsAreUntouched) {
  EXPECT_EQ(platform().readFile(kRefused), bytes("old"));
  EXPECT_TRUE(platform().writeFile(kOther, bytes("new")));
  EXPECT_TRUE(platform().copyFile(kRefused, "C:\\FS2000\\Pilots\\copy.flt"));
  EXPECT_EQ(text("C:\\FS2000\\Pilots\\copy.flt"), "old");
  platform().refuseWrite = nullptr;
  EXPECT_TRUE(platform().writeFile(kRefused, bytes("new")));
}

}  // namespace
}  // namespace alm::headless
