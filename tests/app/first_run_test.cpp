#include "app/first_run.h"

#include <gtest/gtest.h>

#include "app/product_window.h"
#include "app/splash.h"
#include "scenarios/main_window.h"
#include "support/program_fixture.h"

namespace alm::app {
namespace {

constexpr char kPackage[] = "C:\\Aerolume\\images\\images.pak";
constexpr char kPackageProgram[] = "C:\\Aerolume\\images\\images.exe";
constexpr char kProductChoice[] = "C:\\Aerolume\\sim.cfg";

class FirstRun : public testing::ProgramFixture {
 protected:
  void SetUp() override {
    installSimulator();
    pointSettingsAtSimulator();
  }
};

TEST_F(FirstRun, APackageOfExactlyAMillionBytesIsNoPackage) {
  put(kPackage, std::string(1000000, 'P'));
  ASSERT_TRUE(runMain());
  EXPECT_TRUE(exists(kPackage));
  EXPECT_TRUE(platform().records().hiddenStarts.empty());
}

TEST_F(FirstRun, NoPackageAtAllStartsNothing) {
  ASSERT_TRUE(runMain());
  EXPECT_TRUE(platform().records().hiddenStarts.empty());
  EXPECT_FALSE(exists(kPackage));
}

TEST_F(FirstRun, ThePackageRunsOnceAndLeavesTheMarker) {
  put(kPackage, std::string(1000001, 'P'));
  // The package's program keeps its file in use for a while, then ends.
  platform().onStartHidden = [this](const headless::HiddenStart& start) {
    platform().files().setReadOnly(start.program, true);
  };
  int ticksWhileRunning = 0;
  platform().onModal("TempDisplay", [&](ui::Form& window) {
    EXPECT_EQ(static_cast<TempDisplay&>(window).Label1.caption(),
              "Preparing Aerolume for first time operation. One moment please...");
    platform().advanceTime(6500);
    ticksWhileRunning = window.isVisible() ? 2 : 0;
    platform().files().setReadOnly(kPackageProgram, false);
    platform().advanceTime(3000);
  });
  ASSERT_TRUE(runMain());
  EXPECT_EQ(ticksWhileRunning, 2) << "the window waited while the package ran";
  ASSERT_EQ(platform().records().hiddenStarts.size(), 1u);
  EXPECT_EQ(platform().records().hiddenStarts[0].program, kPackageProgram);
  EXPECT_EQ(platform().records().hiddenStarts[0].argument, "/auto");
  EXPECT_FALSE(exists(kPackageProgram));
  EXPECT_EQ(text(kPackage), "Do not delete this file.\r\n");
  EXPECT_TRUE(app().form1().isVisible());

  restart();
  ASSERT_TRUE(runMain());
  EXPECT_EQ(platform().records().hiddenStarts.size(), 1u) << "no later start runs the package";
}

TEST_F(FirstRun, AProgramThatRemovedItsOwnFileStillClosesTheWindow) {
  put(kPackage, std::string(1000001, 'P'));
  platform().onStartHidden = [this](const headless::HiddenStart& start) { platform().deleteFile(start.program); };
  platform().onModal("TempDisplay", [this](ui::Form&) { platform().advanceTime(3000); });
  ASSERT_TRUE(runMain());
  EXPECT_EQ(text(kPackage), "Do not delete this file.\r\n");
}

TEST_F(FirstRun, AProgramFileLeftBehindIsReplaced) {
  put(kPackage, std::string(1000001, 'P'));
  put(kPackageProgram, "an older, interrupted unpacking");
  platform().onModal("TempDisplay", [this](ui::Form&) { platform().advanceTime(3000); });
  ASSERT_TRUE(runMain());
  EXPECT_EQ(platform().records().hiddenStarts.size(), 1u);
  EXPECT_EQ(text(kPackage), "Do not delete this file.\r\n");
}

// The first run is cut off (power, a kill) while the package's program runs: its file is there under
// the program's name and the package is gone. The next start runs it again and finishes.
TEST_F(FirstRun, AFirstRunCutOffIsRedoneAtTheNextStart) {
  put(kPackage, std::string(1000001, 'P'));
  platform().onModal("TempDisplay", [this](ui::Form&) { platform().endProgram(); });
  EXPECT_FALSE(runMain());
  ASSERT_FALSE(exists(kPackage));
  ASSERT_TRUE(exists(kPackageProgram));

  restart();
  platform().onModal("TempDisplay", [this](ui::Form&) { platform().advanceTime(3000); });
  ASSERT_TRUE(runMain());
  ASSERT_EQ(platform().records().hiddenStarts.size(), 2u);
  EXPECT_EQ(platform().records().hiddenStarts[1].program, kPackageProgram);
  EXPECT_EQ(platform().records().hiddenStarts[1].argument, "/auto");
  EXPECT_FALSE(exists(kPackageProgram));
  EXPECT_EQ(text(kPackage), "Do not delete this file.\r\n");
}

TEST_F(FirstRun, TheWindowHasNoCloseBox) {
  put(kPackage, std::string(1000001, 'P'));
  platform().onModal("TempDisplay", [this](ui::Form& window) {
    EXPECT_FALSE(window.controlBox());
    platform().requestClose(window);
    EXPECT_TRUE(window.isVisible()) << "only the finished package closes it";
    platform().advanceTime(3000);
  });
  ASSERT_TRUE(runMain());
}

class ProductWindow : public FirstRun {
 protected:
  void SetUp() override {
    FirstRun::SetUp();
    platform().deleteFile(kProductChoice);
  }
  void choose(bool cfs2, std::function<void(Form4&)> after) {
    platform().onModal("Form4", [this, cfs2, after](ui::Form& f) {
      auto& w = static_cast<Form4&>(f);
      EXPECT_TRUE(w.Option1.value()) << "Flight Simulator 2000 is selected when the window opens";
      platform().click(cfs2 ? w.Option2 : w.Option1);
      after(w);
    });
  }
};

TEST_F(ProductWindow, YesWritesTheChoiceAndTheSplashShowsTheVersion) {
  choose(false, [this](Form4& w) {
    platform().answerMessageBox(platform::MessageBoxAnswer::Yes);
    platform().click(w.Command1);
  });
  ASSERT_TRUE(runMain());
  EXPECT_EQ(text(kProductChoice), "0\r\n");
  EXPECT_EQ(platform().records().messageBoxes.at(0).text,
            "You have selected to install Aerolume for use with  Flight Simulator 2000 . Are you sure you want to "
            "proceed with this selection?");
  EXPECT_EQ(app().splash().Label1.caption(), "Version 1.1.2");
  EXPECT_FALSE(app().splash().isVisible()) << "hidden at the end of start-up";
  EXPECT_TRUE(app().startup.productChosenAnew);
}

TEST_F(ProductWindow, NoThenTheCloseBoxWritesNothingAndKeepsThePickedProduct) {
  put("C:\\FS2000\\cfs2.exe", "MZ");
  choose(true, [this](Form4& w) {
    platform().answerMessageBox(platform::MessageBoxAnswer::No);
    platform().click(w.Command1);
    EXPECT_TRUE(w.isVisible());
    platform().requestClose(w);
  });
  ASSERT_TRUE(runMain());
  EXPECT_FALSE(exists(kProductChoice));
  EXPECT_TRUE(app().product.useCfs2);
  EXPECT_EQ(platform().records().messageBoxes.at(0).text,
            "You have selected to install Aerolume for use with  Combat Flight Simulator 2 Pacific Theater . Are "
            "you sure you want to proceed with this selection?");
}

TEST_F(ProductWindow, CombatFlightSimulatorWritesOne) {
  put("C:\\FS2000\\cfs2.exe", "MZ");
  choose(true, [this](Form4& w) {
    platform().answerMessageBox(platform::MessageBoxAnswer::Yes);
    platform().click(w.Command1);
  });
  ASSERT_TRUE(runMain());
  EXPECT_EQ(text(kProductChoice), "1\r\n");
  restart();
  ASSERT_TRUE(runMain()) << "a second start asks nothing";
  EXPECT_TRUE(app().product.useCfs2);
}

}  // namespace
}  // namespace alm::app
