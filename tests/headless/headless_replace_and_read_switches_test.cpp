// Replacing a file in one step keeps the old file's attributes and leaves a read-only one alone; the
// disk can be told to refuse reading a file, or to run out of memory reading it.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace alm::headless {
namespace {

constexpr char kTarget[] = "C:\\Data\\kept.cfg";
constexpr char kNew[] = "C:\\Data\\kept.cfg.~new";

class HeadlessReplace : public testing::HeadlessFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform().files().putFile(kTarget, "old"));
    ASSERT_TRUE(platform().files().putFile(kNew, "new"));
  }
  std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }
  std::string text(const std::string& path) { return platform().files().fileText(path).value_or("<gone>"); }
  platform::FolderEntry entry(const std::string& path) {
    const auto entries = platform().listFolder(path);
    return entries.empty() ? platform::FolderEntry{} : entries.front();
  }
};

TEST_F(HeadlessReplace, TheNewFileTakesThePlaceAndTheAttributesOfTheOld) {
  ASSERT_TRUE(platform().setAttributes(kTarget, true, true));
  ASSERT_TRUE(platform().replaceFile(kNew, kTarget));
  EXPECT_EQ(text(kTarget), "new");
  EXPECT_FALSE(platform().fileExists(kNew));
  EXPECT_TRUE(entry(kTarget).isHidden);
  EXPECT_TRUE(entry(kTarget).isSystem);
}

TEST_F(HeadlessReplace, AMissingTargetIsAPlainRename) {
  ASSERT_TRUE(platform().replaceFile(kNew, "C:\\Data\\fresh.cfg"));
  EXPECT_EQ(text("C:\\Data\\fresh.cfg"), "new");
  EXPECT_FALSE(entry("C:\\Data\\fresh.cfg").isHidden);
}

TEST_F(HeadlessReplace, AReadOnlyOrRefusedTargetIsLeftAlone) {
  ASSERT_TRUE(platform().files().setReadOnly(kTarget, true));
  EXPECT_FALSE(platform().replaceFile(kNew, kTarget));
  EXPECT_EQ(text(kTarget), "old");
  EXPECT_EQ(text(kNew), "new");
  ASSERT_TRUE(platform().files().setReadOnly(kTarget, false));
  platform().refuseWrite = [](const std::string& path) { return path == kTarget; };
  EXPECT_FALSE(platform().replaceFile(kNew, kTarget));
  EXPECT_FALSE(platform().writeFileFlushed(kTarget, bytes("x")));
  EXPECT_EQ(text(kTarget), "old");
}

TEST_F(HeadlessReplace, AnUnreadableFileIsThereButGivesNoBytes) {
  platform().refuseRead = [](const std::string& path) { return path == kTarget; };
  EXPECT_TRUE(platform().fileExists(kTarget));
  EXPECT_EQ(platform().fileLength(kTarget), 3u);
  EXPECT_FALSE(platform().readFile(kTarget));
  std::vector<std::uint8_t> block(3);
  EXPECT_FALSE(platform().readFileRange(kTarget, 0, block)) << "nor a range of it";
  EXPECT_FALSE(platform().copyFile(kTarget, "C:\\Data\\copy.cfg"));
  EXPECT_EQ(platform().readFile(kNew), bytes("new"));
}

TEST_F(HeadlessReplace, AReadThatRunsOutOfMemoryThrowsAsTheRealOneDoes) {
  platform().readOutOfMemory = [](const std::string& path) { return path == kTarget; };
  EXPECT_THROW(platform().readFile(kTarget), std::bad_alloc);
  EXPECT_FALSE(platform().readFile("C:\\Data\\missing.cfg")) << "a missing file is still just missing";
  EXPECT_EQ(platform().readFile(kNew), bytes("new"));
}

// A kill cuts each kind of write short: half of the new bytes are on the disk and nothing returns.
TEST_F(HeadlessReplace, AKillDuringAWriteLeavesHalfOfIt) {
  platform().killDuringWrite = [](const std::string& path) { return path.ends_with("cut.cfg"); };
  const std::string cut = "C:\\Data\\cut.cfg";
  ASSERT_TRUE(platform().files().putFile("C:\\Data\\source.cfg", "abcdef"));
  EXPECT_THROW(platform().writeFile(cut, bytes("123456")), ProcessKilled);
  EXPECT_EQ(text(cut), "123");
  EXPECT_THROW(platform().writeFileFlushed(cut, bytes("ABCDEFGH")), ProcessKilled);
  EXPECT_EQ(text(cut), "ABCD");
  EXPECT_THROW(platform().overwriteFileStart(cut, bytes("xy")), ProcessKilled);
  EXPECT_EQ(text(cut), "xBCD") << "over the start of the file";
  EXPECT_THROW(platform().copyFile("C:\\Data\\source.cfg", cut), ProcessKilled);
  EXPECT_EQ(text(cut), "abc");
  EXPECT_TRUE(platform().writeFile(kTarget, bytes("whole")));
  EXPECT_EQ(text(kTarget), "whole");
}

}  // namespace
}  // namespace alm::headless
