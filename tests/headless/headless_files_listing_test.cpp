// Folder listings by pattern, as FindFirstFile gives them, with hidden and system attributes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace alm::headless {
namespace {

class HeadlessListing : public testing::HeadlessFixture {
 protected:
  void SetUp() override {
    for (const char* name : {"A.flt", "b.FLT", "c.flt", "c.flt.bak", "Aerolume.WX", "x1.wx", "x22.wx"}) {
      ASSERT_TRUE(platform().files().putFile(std::string("C:\\FS2000\\Pilots\\") + name, "x"));
    }
    ASSERT_TRUE(platform().files().makeFolder("C:\\FS2000\\Pilots\\Sub.flt"));
  }
  std::vector<std::string> names(const std::string& pattern) {
    std::vector<std::string> found;
    for (const auto& entry : platform().listFolder(pattern)) found.push_back(entry.name);
    return found;
  }
};

using Names = std::vector<std::string>;

TEST_F(HeadlessListing, PatternsMatchWithoutRegardToCase) {
  struct Case {
    const char* pattern;
    Names expected;
  };
  const std::vector<Case> cases = {
      {"C:\\FS2000\\Pilots\\*.flt", {"A.flt", "b.FLT", "c.flt", "Sub.flt"}},
      {"c:\\fs2000\\PILOTS\\*.FLT", {"A.flt", "b.FLT", "c.flt", "Sub.flt"}},
      {"C:\\FS2000\\Pilots\\*.wx", {"Aerolume.WX", "x1.wx", "x22.wx"}},
      {"C:\\FS2000\\Pilots\\x?.wx", {"x1.wx"}},
      {"C:\\FS2000\\Pilots\\x*.wx", {"x1.wx", "x22.wx"}},
      {"C:\\FS2000\\Pilots\\c.flt*", {"c.flt", "c.flt.bak"}},
      {"C:\\FS2000\\Pilots\\AEROLUME.wx", {"Aerolume.WX"}},
      {"C:\\FS2000\\Pilots\\*", {"A.flt", "Aerolume.WX", "b.FLT", "c.flt", "c.flt.bak", "Sub.flt", "x1.wx", "x22.wx"}},
      {"C:\\FS2000\\Pilots\\*.scn", {}},
      {"C:\\FS2000\\Missing\\*.flt", {}},
      {"C:\\FS2000\\Pilots\\", {}},
      {"C:\\FS2000\\Pil*\\*.flt", {}},
      {"C:\\FS2000\\Pilots\\..\\*", {"Pilots"}},
  };
  for (const Case& c : cases) EXPECT_EQ(names(c.pattern), c.expected) << c.pattern;
}

TEST_F(HeadlessListing, EntriesTellFoldersAndCarryTheAttributesSet) {
  ASSERT_TRUE(platform().setAttributes("C:\\FS2000\\pilots\\B.flt", true, false));
  ASSERT_TRUE(platform().setAttributes("C:\\FS2000\\Pilots\\c.FLT", true, true));
  EXPECT_FALSE(platform().setAttributes("C:\\FS2000\\Pilots\\none.flt", true, true));
  struct Expected {
    const char* name;
    bool folder;
    bool hidden;
    bool system;
  };
  const std::vector<Expected> expected = {
      {"A.flt", false, false, false},
      {"b.FLT", false, true, false},
      {"c.flt", false, true, true},
      {"Sub.flt", true, false, false},
  };
  const auto entries = platform().listFolder("C:\\FS2000\\Pilots\\*.flt");
  ASSERT_EQ(entries.size(), expected.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].name, expected[i].name);
    EXPECT_EQ(entries[i].isFolder, expected[i].folder) << expected[i].name;
    EXPECT_EQ(entries[i].isHidden, expected[i].hidden) << expected[i].name;
    EXPECT_EQ(entries[i].isSystem, expected[i].system) << expected[i].name;
  }
}

TEST_F(HeadlessListing, AttributesGoWithAFileAndAreCopiedLikeCopyFileDoes) {
  ASSERT_TRUE(platform().setAttributes("C:\\FS2000\\Pilots\\A.flt", true, false));
  ASSERT_TRUE(platform().copyFile("C:\\FS2000\\Pilots\\A.flt", "C:\\FS2000\\Pilots\\copy.flt"));
  ASSERT_TRUE(platform().renameFile("C:\\FS2000\\Pilots\\A.flt", "C:\\FS2000\\Pilots\\moved.flt", false));
  const auto entries = platform().listFolder("C:\\FS2000\\Pilots\\*o*.flt");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_TRUE(entries[0].isHidden) << entries[0].name;
  EXPECT_TRUE(entries[1].isHidden) << entries[1].name;
  // A new file of a deleted one's name starts plain.
  ASSERT_TRUE(platform().deleteFile("C:\\FS2000\\Pilots\\moved.flt"));
  ASSERT_TRUE(platform().files().putFile("C:\\FS2000\\Pilots\\moved.flt", "again"));
  EXPECT_FALSE(platform().listFolder("C:\\FS2000\\Pilots\\moved.flt").at(0).isHidden);
}

}  // namespace
}  // namespace alm::headless
