// The rest of the machine: other programs' windows and the keys sent to them, started programs,
// the registry, sound, help and the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace alm::headless {
namespace {

class HeadlessMachine : public testing::HeadlessFixture {};

TEST_F(HeadlessMachine, KeysGoToTheWindowInFront) {
  EXPECT_EQ(platform().findWindowByClass("FS98MAIN"), 0u);
  const auto sim = platform().addForeignWindow("FS98MAIN");
  EXPECT_EQ(platform().findWindowByClass("fs98main"), sim) << "class names match without regard to case";
  platform().sendKeys("%F");
  platform().bringToForeground(sim);
  platform().restoreWindow(sim);
  platform().sendKeys("^;");
  constexpr int kF = 'F';
  constexpr int kSemicolonKey = 0xBA;
  const std::vector<SentKeys> expected = {{"%F", 0, {{kF, false, false, true}}},
                                          {"^;", sim, {{kSemicolonKey, false, true, false}}}};
  EXPECT_EQ(platform().records().keys, expected);
  EXPECT_EQ(platform().records().foregroundCalls, std::vector<platform::WindowHandle>{sim});
  EXPECT_EQ(platform().records().restoreCalls, std::vector<platform::WindowHandle>{sim});
  platform().removeForeignWindow(sim);
  EXPECT_EQ(platform().findWindowByClass("FS98MAIN"), 0u);
  EXPECT_EQ(platform().foregroundWindow(), 0u);
}

TEST_F(HeadlessMachine, ShellOpenFindsTheProgramInTheWorkingFolderAndRunsItsStandIn) {
  ASSERT_TRUE(platform().files().putFile("C:\\FS2000\\fs2000.exe", "MZ"));
  platform().onShellOpen = [this](const ShellOpen&) { platform().addForeignWindow("FS98MAIN"); };
  EXPECT_FALSE(platform().shellOpen("fs2000.exe", "", "C:\\Elsewhere"));
  EXPECT_EQ(platform().findWindowByClass("FS98MAIN"), 0u);
  EXPECT_TRUE(platform().shellOpen("FS2000.EXE", "", "C:\\fs2000"));
  EXPECT_NE(platform().findWindowByClass("FS98MAIN"), 0u);
  const std::vector<ShellOpen> expected = {{"fs2000.exe", "", "C:\\Elsewhere"}, {"FS2000.EXE", "", "C:\\fs2000"}};
  EXPECT_EQ(platform().records().shellOpens, expected);
}

TEST_F(HeadlessMachine, HiddenStartsAreRecorded) {
  ASSERT_TRUE(platform().files().putFile("C:\\Aerolume\\images\\unpack.exe", "MZ"));
  EXPECT_TRUE(platform().startHidden("C:\\Aerolume\\Images\\unpack.exe", "/auto"));
  EXPECT_FALSE(platform().startHidden("C:\\Aerolume\\missing.exe", "/auto"));
  ASSERT_EQ(platform().records().hiddenStarts.size(), 2u);
  EXPECT_EQ(platform().records().hiddenStarts[0], (HiddenStart{"C:\\Aerolume\\Images\\unpack.exe", "/auto"}));
}

TEST_F(HeadlessMachine, RegistryNamesMatchWithoutRegardToCase) {
  platform().setRegistryText("SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0", "EXE Path", "D:\\FS2000");
  EXPECT_EQ(platform().readMachineRegistryText("software\\microsoft\\MICROSOFT GAMES\\flight simulator\\7.0",
                                               "exe path"),
            "D:\\FS2000");
  EXPECT_EQ(platform().readMachineRegistryText("SOFTWARE\\Other", "EXE Path"), std::nullopt);
}

TEST_F(HeadlessMachine, SoundsHelpBeepsAndTheScreenAreRecordedOrSet) {
  EXPECT_EQ(platform().programFolder(), "C:\\Aerolume");
  platform().setProgramFolder("D:\\Programs\\Aerolume");
  EXPECT_EQ(platform().programFolder(), "D:\\Programs\\Aerolume");
  platform().playSoundAsync("C:\\Aerolume\\Data\\click.wav");
  platform().showHelp("C:\\Aerolume\\aerolume.chm::/Main.htm");
  platform().beep();
  EXPECT_EQ(platform().records().sounds, std::vector<std::string>{"C:\\Aerolume\\Data\\click.wav"});
  EXPECT_EQ(platform().records().helpTargets, std::vector<std::string>{"C:\\Aerolume\\aerolume.chm::/Main.htm"});
  EXPECT_EQ(platform().records().beeps, 1);
  EXPECT_EQ(platform().screenDpiX(), 96);
  platform().setScreenDpi(120);
  EXPECT_EQ(platform().screenDpiX(), 120);
  EXPECT_FALSE(platform().clipboardHasBitmap());
  platform().setClipboardBitmap(gfx::Bitmap(2, 3));
  ASSERT_TRUE(platform().clipboardHasBitmap());
  EXPECT_EQ(platform().clipboardBitmap()->height(), 3);
}

TEST_F(HeadlessMachine, EndProgramThrowsItsOwnTypeThatRunEventCatches) {
  EXPECT_FALSE(platform().runEvent([this] {
    try {
      platform().endProgram();
    } catch (const std::exception&) {
      ADD_FAILURE() << "the program's own handlers caught the end";
    }
  }));
  EXPECT_TRUE(platform().ended());
}

}  // namespace
}  // namespace alm::headless
