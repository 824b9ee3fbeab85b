// How Windows paths land on the test disk: drives, both slashes, names without regard to case, and
// the paths Windows refuses.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_fixture.h"

namespace alm::headless {
namespace {

namespace fs = std::filesystem;

class HeadlessPaths : public testing::HeadlessFixture {
 protected:
  std::string relative(const std::string& path) {
    auto real = platform().files().realPath(path);
    return real ? fs::relative(*real, fs::weakly_canonical(root())).generic_string() : "<refused>";
  }
  std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }
};

TEST_F(HeadlessPaths, DrivesAndBothSlashesMapUnderTheRoot) {
  struct Case {
    const char* path;
    const char* expected;
  };
  for (const Case& c : {Case{"C:\\Sims\\FS2000\\Pilots\\a.flt", "C/Sims/FS2000/Pilots/a.flt"},
                        Case{"d:/Sims/b.wx", "D/Sims/b.wx"}, Case{"C:\\Sims/Mixed\\c.flt", "C/Sims/Mixed/c.flt"},
                        Case{"C:\\Sims\\\\Double\\d.flt", "C/Sims/Double/d.flt"},
                        Case{"C:\\Sims\\.\\e.flt", "C/Sims/e.flt"}, Case{"C:\\Sims\\dot.flt.", "C/Sims/dot.flt"}}) {
    EXPECT_EQ(relative(c.path), c.expected) << c.path;
  }
}

TEST_F(HeadlessPaths, OneFolderWhateverTheCase) {
  ASSERT_TRUE(platform().files().putFile("C:\\FS2000\\Pilots\\Aerolume.FLT", "flight"));
  for (const char* spelling : {"C:\\FS2000\\Pilots\\Aerolume.FLT", "C:\\FS2000\\pilots\\Aerolume.flt",
                               "c:\\fs2000\\PILOTS\\AEROLUME.FLT", "C:/Fs2000/PiLoTs/aerolume.Flt"}) {
    EXPECT_TRUE(platform().fileExists(spelling)) << spelling;
    EXPECT_EQ(platform().fileLength(spelling), 6u) << spelling;
    EXPECT_TRUE(platform().folderExists(std::string(spelling).substr(0, 16))) << spelling;
  }
  EXPECT_EQ(relative("c:\\fs2000\\PILOTS\\AEROLUME.FLT"), "C/FS2000/Pilots/Aerolume.FLT");
}

TEST_F(HeadlessPaths, ANewFileTakesTheExistingFoldersSpellingAndKeepsItsOwn) {
  ASSERT_TRUE(platform().files().makeFolder("C:\\FS2000\\Pilots"));
  ASSERT_TRUE(platform().writeFile("C:\\FS2000\\PILOTS\\New.Wx", bytes("wx")));
  EXPECT_TRUE(fs::exists(root() / "C" / "FS2000" / "Pilots" / "New.Wx"));
  EXPECT_FALSE(fs::exists(root() / "C" / "FS2000" / "PILOTS"));
  // A rewrite under another spelling replaces the same file and keeps its name.
  ASSERT_TRUE(platform().writeFile("c:\\fs2000\\pilots\\NEW.WX", bytes("longer")));
  EXPECT_EQ(platform().files().fileText("C:\\FS2000\\Pilots\\New.Wx"), "longer");
  EXPECT_EQ(platform().listFolder("C:\\FS2000\\Pilots\\*").size(), 1u);
}

TEST_F(HeadlessPaths, WritingNeedsAnExistingFolder) {
  EXPECT_FALSE(platform().writeFile("C:\\Missing\\a.flt", bytes("x")));
  EXPECT_FALSE(platform().overwriteFileStart("C:\\Missing\\a.flt", bytes("x")));
  EXPECT_FALSE(fs::exists(root() / "C" / "Missing"));
}

TEST_F(HeadlessPaths, RefusedPathsFailCleanly) {
  ASSERT_TRUE(platform().files().putFile("C:\\Data\\ok.txt", "ok"));
  for (const char* path : {"", "C", "C:Data\\ok.txt", "1:\\Data\\ok.txt", "\\\\server\\share\\ok.txt",
                           "Data\\ok.txt", "C:\\Data\\a<b.txt", "C:\\Data\\a>b.txt",
                           "C:\\Data\\a:b.txt", "C:\\Data\\a\"b.txt", "C:\\Data\\a|b.txt", "C:\\Data\\a?b.txt",
                           "C:\\Data\\a*b.txt", "C:\\Data\\CON", "C:\\Data\\nul.txt", "C:\\Data\\Com1.flt",
                           "C:\\Data\\LPT9", "C:\\AUX\\ok.txt", "C:\\Data\\prn .txt", "C:\\Data\\tab\t.txt",
                           "C:\\Data\\COM0", "C:\\Data\\lpt0.txt", "C:\\Data\\COM\xB9", "C:\\Data\\com\xB2.flt",
                           "C:\\Data\\LPT\xB3", "C:\\Data\\CONIN$", "C:\\Data\\conout$.txt"}) {
    EXPECT_FALSE(platform().fileExists(path)) << path;
    EXPECT_FALSE(platform().folderExists(path)) << path;
    EXPECT_FALSE(platform().readFile(path)) << path;
    EXPECT_FALSE(platform().fileLength(path)) << path;
    EXPECT_FALSE(platform().writeFile(path, bytes("x"))) << path;
    EXPECT_FALSE(platform().copyFile("C:\\Data\\ok.txt", path)) << path;
    EXPECT_FALSE(platform().renameFile("C:\\Data\\ok.txt", path, true)) << path;
    EXPECT_FALSE(platform().deleteFile(path)) << path;
  }
  EXPECT_EQ(platform().files().fileText("C:\\Data\\ok.txt"), "ok");
}

TEST_F(HeadlessPaths, NamesThatMerelyResembleDevicesAreFine) {
  for (const char* path : {"C:\\Data\\CONSOLE.txt", "C:\\Data\\COM10", "C:\\Data\\LPT10.txt", "C:\\Data\\nul_",
                           "C:\\Data\\x.con", "C:\\Data\\COM\xB4", "C:\\Data\\CONIN", "C:\\Data\\CONOUT$x"}) {
    EXPECT_TRUE(platform().files().putFile(path, "x")) << path;
  }
}

TEST_F(HeadlessPaths, PathsLongerThanTheAnsiFunctionsTakeAreRefused) {
  ASSERT_TRUE(platform().files().makeFolder("C:\\Data"));
  const std::string atLimit = "C:\\Data\\" + std::string(251, 'a');
  ASSERT_EQ(atLimit.size(), 259u);
  EXPECT_TRUE(platform().writeFile(atLimit, bytes("x")));
  EXPECT_FALSE(platform().writeFile(atLimit + "b", bytes("x")));
  EXPECT_FALSE(platform().files().realPath(atLimit + "b"));
}

TEST_F(HeadlessPaths, FilesAndFoldersAreTold) {
  ASSERT_TRUE(platform().files().putFile("C:\\Data\\Images\\a.bmp", "BM"));
  EXPECT_TRUE(platform().folderExists("C:\\Data\\images"));
  EXPECT_TRUE(platform().folderExists("C:\\Data\\images\\"));
  EXPECT_FALSE(platform().fileExists("C:\\Data\\images"));
  EXPECT_FALSE(platform().folderExists("C:\\Data\\images\\A.BMP"));
  EXPECT_FALSE(platform().readFile("C:\\Data\\Images"));
  EXPECT_FALSE(platform().writeFile("C:\\Data\\Images", bytes("x")));
  EXPECT_FALSE(platform().writeFile("C:\\Data\\Images\\a.bmp\\inner", bytes("x")));
  EXPECT_TRUE(platform().folderExists("C:\\"));
  EXPECT_TRUE(platform().folderExists("c:"));
}

TEST_F(HeadlessPaths, OverwriteFileStartKeepsTheLongerTail) {
  ASSERT_TRUE(platform().files().putFile("C:\\Data\\t.bin", "abcdef"));
  ASSERT_TRUE(platform().overwriteFileStart("c:\\data\\T.BIN", bytes("XY")));
  EXPECT_EQ(platform().files().fileText("C:\\Data\\t.bin"), "XYcdef");
  ASSERT_TRUE(platform().overwriteFileStart("C:\\Data\\fresh.bin", bytes("new")));
  EXPECT_EQ(platform().files().fileText("C:\\Data\\fresh.bin"), "new");
}

TEST_F(HeadlessPaths, CopyAndRenameFollowWindows) {
  ASSERT_TRUE(platform().files().putFile("C:\\Data\\a.flt", "A"));
  ASSERT_TRUE(platform().files().putFile("C:\\Data\\b.flt", "B"));
  EXPECT_TRUE(platform().copyFile("c:\\DATA\\A.FLT", "C:\\Data\\B.FLT"));
  EXPECT_EQ(platform().files().fileText("C:\\Data\\b.flt"), "A");
  EXPECT_FALSE(platform().copyFile("C:\\Data\\a.flt", "C:\\Data\\A.flt")) << "a file onto itself";
  EXPECT_FALSE(platform().copyFile("C:\\Data\\none.flt", "C:\\Data\\c.flt"));

  EXPECT_FALSE(platform().renameFile("C:\\Data\\a.flt", "C:\\Data\\B.flt", false));
  EXPECT_TRUE(platform().renameFile("C:\\Data\\a.flt", "C:\\Data\\B.flt", true));
  EXPECT_FALSE(platform().fileExists("C:\\Data\\a.flt"));
  const auto names = platform().listFolder("C:\\Data\\*");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].name, "B.flt") << "the target takes the spelling given";

  EXPECT_TRUE(platform().renameFile("C:\\Data\\b.flt", "C:\\Data\\b.FLT", false)) << "a change of case only";
  EXPECT_EQ(platform().listFolder("C:\\Data\\*")[0].name, "b.FLT");
  EXPECT_FALSE(platform().renameFile("C:\\Data\\b.flt", "C:\\Nowhere\\b.flt", true));
}

}  // namespace
}  // namespace alm::headless
