// A file without write permission behaves as a read-only file does on Windows, whoever runs the tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace alm::headless {
namespace {

namespace fs = std::filesystem;

constexpr char kLocked[] = "C:\\FS2000\\Texture\\cloud.bmp";
constexpr char kOther[] = "C:\\FS2000\\Texture\\other.bmp";

class HeadlessReadOnly : public testing::HeadlessFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform().files().putFile(kLocked, "locked"));
    ASSERT_TRUE(platform().files().putFile(kOther, "other"));
    // As a test would do it by hand: take the write permission away.
    fs::permissions(*platform().files().realPath(kLocked), fs::perms::owner_write | fs::perms::group_write |
                                                               fs::perms::others_write,
                    fs::perm_options::remove);
  }
  std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }
  std::string locked() { return platform().files().fileText(kLocked).value_or("<gone>"); }
};

TEST_F(HeadlessReadOnly, CannotBeWrittenReplacedOrDeleted) {
  EXPECT_FALSE(platform().writeFile(kLocked, bytes("new")));
  EXPECT_FALSE(platform().overwriteFileStart(kLocked, bytes("N")));
  EXPECT_FALSE(platform().copyFile(kOther, kLocked));
  EXPECT_FALSE(platform().renameFile(kOther, kLocked, true));
  EXPECT_FALSE(platform().deleteFile(kLocked));
  EXPECT_EQ(locked(), "locked");
  EXPECT_TRUE(platform().fileExists(kOther)) << "the failed rename left its source";
}

TEST_F(HeadlessReadOnly, CanBeReadCopiedFromAndRenamed) {
  EXPECT_EQ(platform().readFile(kLocked), bytes("locked"));
  ASSERT_TRUE(platform().copyFile(kLocked, "C:\\FS2000\\Texture\\copy.bmp"));
  EXPECT_TRUE(platform().files().isReadOnly("C:\\FS2000\\Texture\\copy.bmp")) << "CopyFile copies attributes";
  EXPECT_TRUE(platform().renameFile(kLocked, "C:\\FS2000\\Texture\\renamed.bmp", false));
  EXPECT_TRUE(platform().files().isReadOnly("C:\\FS2000\\Texture\\renamed.bmp"));
}

TEST_F(HeadlessReadOnly, WritableAgainOnceThePermissionIsBack) {
  ASSERT_TRUE(platform().files().setReadOnly(kLocked, false));
  EXPECT_TRUE(platform().writeFile(kLocked, bytes("new")));
  EXPECT_EQ(locked(), "new");
  ASSERT_TRUE(platform().files().setReadOnly(kLocked, true));
  EXPECT_FALSE(platform().deleteFile(kLocked));
}

}  // namespace
}  // namespace alm::headless
