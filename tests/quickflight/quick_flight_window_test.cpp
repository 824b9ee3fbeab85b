// The quick-flight window itself: its load and activation, dragging, hovering, Help, Cancel, the
// aircraft button and the readiness rule that enables OK.
#include "quickflight/window/quick_flight_buttons.h"
#include "quickflight/window/quick_flight_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/readiness.h"
#include "scenarios/list_chooser.h"
#include "scenarios/main_window.h"
#include "support/quick_flight_fixture.h"
#include "ui/no_border.h"

namespace alm::quickflight {
namespace {

namespace b = quickflight::alm4_buttons;

class QuickFlightWindow : public testing::QuickFlightFixture {
 protected:
  // What Set enables, for the tests of the buttons that only Set makes usable.
  void enableAsSetDoes() {
    for (std::size_t button : {b::ZoomIn, b::ZoomOut, b::selacft}) {
      common::SetButtonState(program().alm4Buttons[button], common::kButtonEnabled);
    }
  }
  // Every flag set through the rule, as the events that set them would.
  void makeEveryChoice() {
    for (ReadinessFlag flag : {&ReadinessFlags::airport, &ReadinessFlags::aircraft, &ReadinessFlags::position,
                               &ReadinessFlags::altitude, &ReadinessFlags::airspeed, &ReadinessFlags::heading}) {
      ApplyReadinessRule(program(), window(), flag);
    }
  }
  std::vector<std::string> picturesRead() {
    std::vector<std::string> names;
    for (const std::string& path : platform().records().fileReads) {
      if (path.starts_with("C:\\Aerolume\\Images\\") && path.ends_with(".bmp")) names.push_back(path.substr(19));
    }
    return names;
  }
};

TEST_F(QuickFlightWindow, TheLoadShowsTheSavedChoicesAndLeavesOkDisabled) {
  saveChoices({.aircraftType = "Hvy Aircraft", .aircraftName = "Boeing 737-400", .season = "Winter", .time = "Night"});
  open();
  EXPECT_EQ(window().acftCOMBO.text(), "Hvy Aircraft");
  EXPECT_EQ(window().seasonCOMBO.text(), "Winter");
  EXPECT_EQ(window().timeCOMBO.text(), "Night");
  EXPECT_EQ(window().acftLABEL.caption(), "Boeing 737-400");
  EXPECT_FALSE(window().acftLABEL.enabled());
  EXPECT_EQ(window().acftCOMBO.items(), (std::vector<std::string>{"Lt Aircraft", "Hvy Aircraft"}));
  EXPECT_EQ(window().timeCOMBO.items(), (std::vector<std::string>{"Dawn", "Mid-day", "Dusk", "Night"}));
  EXPECT_EQ(window().seasonCOMBO.items(), (std::vector<std::string>{"Spring", "Summer", "Fall", "Winter"}));
  EXPECT_EQ(state(b::Ok), 0);
  EXPECT_EQ(shownPicture(b::Ok), "ok_d.bmp");
}

// A first run has no saved choices; a hand-edited file may hold anything.
TEST_F(QuickFlightWindow, SavedTextsThatAreNoItemGiveTheDefaults) {
  struct Case {
    const char* saved;
    const char* type;
    const char* time;
    const char* season;
  };
  for (const Case& c : {Case{"", "Lt Aircraft", "Mid-day", "Summer"}, Case{"night", "Lt Aircraft", "Mid-day", "Summer"},
                        Case{"Mid day", "Lt Aircraft", "Mid-day", "Summer"}}) {
    restart();
    platform().deleteFile(testing::kSettingsFile);
    saveChoices({.aircraftType = c.saved, .season = c.saved, .time = c.saved});
    open();
    EXPECT_EQ(window().acftCOMBO.text(), c.type) << "saved '" << c.saved << "'";
    EXPECT_EQ(window().timeCOMBO.text(), c.time) << "saved '" << c.saved << "'";
    EXPECT_EQ(window().seasonCOMBO.text(), c.season) << "saved '" << c.saved << "'";
  }
}

TEST_F(QuickFlightWindow, AFirstRunOffersTheCessnaUntilAnAircraftIsChosen) {
  open();
  EXPECT_EQ(window().acftLABEL.caption(), "Cessna Skylane 182S");
}

TEST_F(QuickFlightWindow, TheLoadSetsTheFlagsTheRangeAndTheButtons) {
  start();
  EXPECT_EQ(flags().airport, 0);
  EXPECT_EQ(flags().aircraft, 1);
  EXPECT_EQ(flags().altitude, 1);
  EXPECT_EQ(flags().airspeed, 1);
  EXPECT_EQ(flags().heading, 1);
  EXPECT_EQ(program().map.mapRange, 80);
  const short expected[] = {0, 0, 0, 1, 1, 0, 0};  // ZoomIn, ZoomOut, Set, Cancel, Help, Ok, selacft
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(state(i), expected[i]) << program().alm4Buttons.spec(i).control;
    EXPECT_EQ(button(i).savedState, expected[i]);
    EXPECT_FALSE(button(i).hoverLatch);
  }
  const std::vector<std::string> reads = picturesRead();
  const auto almBG = std::find(reads.begin(), reads.end(), "almBG.bmp");
  ASSERT_NE(almBG, reads.end());
  const std::vector<std::string> first(almBG + 1, almBG + 8);
  EXPECT_EQ(first, (std::vector<std::string>{"selacft_d.bmp", "zoom_in_d.bmp", "zoom_out_d.bmp", "set_d.bmp", "x_e.bmp",
                                             "help_e.bmp", "ok_d.bmp"}));
}

// The type and time lists' click rules would draw the instruments before any airport is set.
TEST_F(QuickFlightWindow, TheLoadChoosesTheSavedItemsWithoutDrawingTheInstruments) {
  saveChoices({.aircraftType = "Hvy Aircraft", .time = "Dusk"});
  open();
  EXPECT_FALSE(window().asi.visible());
  EXPECT_FALSE(window().hdg.visible());
  EXPECT_TRUE(window().Label1.visible());
  EXPECT_FALSE(window().aptmap.enabled());
}

TEST_F(QuickFlightWindow, StartUpLoadsTheWindowHiddenAndExitUnloadsIt) {
  start();
  ASSERT_TRUE(program().alm4Loaded());
  EXPECT_FALSE(window().isVisible());
  platform().click(program().form1().cancel1PIC);
  EXPECT_TRUE(platform().ended());
  EXPECT_FALSE(program().alm4Loaded());
}

TEST_F(QuickFlightWindow, QuickFlightShowsItModelessBesideTheMainWindow) {
  open();
  EXPECT_TRUE(window().isVisible());
  EXPECT_FALSE(window().isModal());
  EXPECT_EQ(window().owner(), &program().form1());
  EXPECT_EQ(window().startPosition(), ui::StartPosition::CenterOwner);
  EXPECT_FALSE(window().showInTaskbar());
  EXPECT_EQ(window().caption(), "Aerolume 2000 - Set Quick Flight Starting Position");
  EXPECT_EQ(window().width(), window().BgPIC.width());
  EXPECT_EQ(window().height(), window().BgPIC.height());
  EXPECT_EQ(platform().records().sounds.size(), 1u);
}

TEST_F(QuickFlightWindow, InCombatFlightSimulatorModeQuickFlightOnlySaysSo) {
  put("C:\\Aerolume\\sim.cfg", "1\r\n");
  put("C:\\FS2000\\cfs2.exe", "MZ");
  start();
  platform().answerMessageBox(platform::MessageBoxAnswer::Ok);
  platform().click(program().form1().quickfltPIC);
  ASSERT_EQ(platform().records().messageBoxes.size(), 1u);
  EXPECT_EQ(platform().records().messageBoxes[0].text, "This feature is not yet available for Combat Flight Simulator 2.");
  EXPECT_FALSE(window().isVisible());
}

TEST_F(QuickFlightWindow, OnlyTheLeftButtonAloneDragsTheWindowByItsBackground) {
  open();
  struct Case {
    int buttons;
    bool moves;
  };
  for (const Case& c : {Case{ui::kLeftButton, true}, Case{ui::kRightButton, false},
                        Case{ui::kLeftButton | ui::kRightButton, false}, Case{ui::kMiddleButton, false}}) {
    window().move(1000, 2000);
    pressOnBackground(ui::kLeftButton, 300, 400);
    moveOverBackground(350.4, 380, c.buttons);
    EXPECT_EQ(window().left(), c.moves ? 1050.4 : 1000) << "buttons " << c.buttons;
    EXPECT_EQ(window().top(), c.moves ? 1980 : 2000) << "buttons " << c.buttons;
    releaseOnBackground(ui::kLeftButton, 350, 380);
  }
}

TEST_F(QuickFlightWindow, TheGrabPointIsTakenInWholeTwips) {
  open();
  window().move(0, 0);
  pressOnBackground(ui::kRightButton, 100.5, 101.5);  // any button grabs; halves go to the even twip
  moveOverBackground(200, 200, ui::kLeftButton);
  EXPECT_EQ(window().left(), 100);
  EXPECT_EQ(window().top(), 98);
}

TEST_F(QuickFlightWindow, ReleasingAnyButtonEndsTheDrag) {
  open();
  window().move(0, 0);
  pressOnBackground(ui::kLeftButton, 100, 100);
  releaseOnBackground(ui::kRightButton, 100, 100);
  moveOverBackground(300, 300, ui::kLeftButton);
  EXPECT_EQ(window().left(), 0);
  EXPECT_EQ(window().top(), 0);
}

TEST_F(QuickFlightWindow, AMoveOverTheBackgroundWithAnyButtonsRestoresTheButtons) {
  open();
  for (int buttons : {0, int{ui::kRightButton}, ui::kLeftButton | ui::kRightButton, int{ui::kLeftButton}}) {
    hover(window().HelpPIC);
    ASSERT_EQ(state(b::Help), 2);
    moveOverBackground(50, 50, buttons);
    EXPECT_EQ(state(b::Help), 1) << "buttons " << buttons;
    EXPECT_FALSE(button(b::Help).hoverLatch);
    EXPECT_EQ(shownPicture(b::Help), "help_e.bmp");
  }
}

TEST_F(QuickFlightWindow, AButtonUnderThePointerRestoresItsNeighboursFirst) {
  open();
  enableAsSetDoes();
  struct Row {
    const char* control;
    std::vector<std::size_t> neighbours;
  };
  const Row rows[] = {
      {"CancelPIC", {b::Help, b::Ok}}, {"HelpPIC", {b::Cancel, b::Ok}}, {"OkPIC", {b::Help, b::Cancel}},
      {"ZoomInPIC", {b::ZoomOut}},     {"ZoomOutPIC", {b::ZoomIn}},     {"selacftPIC", {}},
  };
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < program().alm4Buttons.size(); ++i) {
      program().alm4Buttons[i].state = 2;
      program().alm4Buttons[i].savedState = 1;
    }
    hover(headless::FindControl<ui::PictureBox>(window(), row.control));
    for (std::size_t i = 0; i < program().alm4Buttons.size(); ++i) {
      const bool restored = std::find(row.neighbours.begin(), row.neighbours.end(), i) != row.neighbours.end();
      EXPECT_EQ(state(i), restored ? 1 : 2) << "over " << row.control << ", button " << i;
    }
  }
}

TEST_F(QuickFlightWindow, SetAndTheAircraftButtonIgnoreThePointerWhileDisabled) {
  open();
  platform().clearRecords();
  for (ui::PictureBox* control : {&window().SetPIC, &window().selacftPIC}) {
    hover(*control);
    const std::size_t which = control == &window().SetPIC ? b::Set : b::selacft;
    EXPECT_EQ(state(which), 0);
    EXPECT_FALSE(button(which).hoverLatch);
  }
  EXPECT_TRUE(platform().records().fileReads.empty());
}

TEST_F(QuickFlightWindow, HelpOpensTheQuickFlightTopicAndTheWindowStays) {
  open();
  platform().clearRecords();
  click(window().HelpPIC);
  EXPECT_EQ(platform().records().sounds, std::vector<std::string>{"C:\\Aerolume\\Data\\click.wav"});
  EXPECT_EQ(platform().records().helpTargets, std::vector<std::string>{"C:\\Aerolume\\aerolume.chm::/QFOverview.htm"});
  EXPECT_TRUE(window().isVisible());
}

TEST_F(QuickFlightWindow, CancelHidesTheWindowAndTheNextShowFindsItAsItWasLeft) {
  open();
  window().seasonCOMBO.setEnabled(true);  // as Set enables it
  choose(window().seasonCOMBO, "Fall");
  window().move(600, 700);
  platform().clearRecords();
  click(window().CancelPIC);
  EXPECT_EQ(platform().records().sounds.size(), 1u);
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(program().alm4Loaded());
  click(program().form1().quickfltPIC);
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().seasonCOMBO.text(), "Fall");
  EXPECT_EQ(window().left(), 600);
}

TEST_F(QuickFlightWindow, TheAircraftButtonDoesNothingBeforeTheFirstSet) {
  open();
  platform().clearRecords();
  click(window().selacftPIC);
  EXPECT_TRUE(platform().records().sounds.empty());
  EXPECT_EQ(program().chooser.listMode, scenarios::ListMode::None);
  EXPECT_FALSE(program().form2().isVisible());
}

TEST_F(QuickFlightWindow, TheAircraftButtonChoosesAmongTheInstalledTitles) {
  installAircraft("b737_400", "Boeing 737-400");
  installAircraft("lear45", "Learjet 45");
  open();
  enableAsSetDoes();
  flags() = ReadinessFlags{.airport = true, .position = true, .altitude = true, .airspeed = true, .heading = true};
  std::vector<std::string> offered;
  platform().onModal("Form2", [&](ui::Form& f) {
    auto& chooser = static_cast<scenarios::Form2&>(f);
    offered = chooser.List1.items();
    platform().click(chooser.List1, 1);
    platform().click(chooser.ok2PIC);
  });
  platform().clearRecords();
  click(window().selacftPIC);
  EXPECT_EQ(program().chooser.listMode, scenarios::ListMode::Aircraft);
  EXPECT_EQ(offered, program().aircraft.aircraftTitles);
  EXPECT_EQ(offered[1], "Cessna Skylane 182S");
  EXPECT_EQ(window().acftLABEL.caption(), "Cessna Skylane 182S");
  EXPECT_TRUE(window().acftLABEL.enabled());
  EXPECT_EQ(program().quickFlight.quickFlightAircraft, "Cessna Skylane 182S");
  EXPECT_EQ(flags().aircraft, 1);
  EXPECT_EQ(state(b::Ok), 1);
  EXPECT_EQ(shownPicture(b::Ok), "ok_e.bmp");
  EXPECT_EQ(platform().records().sounds.front(), "C:\\Aerolume\\Data\\click.wav");
}

TEST_F(QuickFlightWindow, OkShowsItsDisabledPictureAfterEachShowUntilThePointerMoves) {
  open();
  makeEveryChoice();
  ASSERT_EQ(state(b::Ok), 1);
  ASSERT_EQ(shownPicture(b::Ok), "ok_e.bmp");
  click(window().CancelPIC);
  click(program().form1().quickfltPIC);
  EXPECT_EQ(shownPicture(b::Ok), "ok_d.bmp");
  EXPECT_EQ(state(b::Ok), 1);
  moveOverBackground(20, 20);
  EXPECT_EQ(shownPicture(b::Ok), "ok_e.bmp");
}

TEST_F(QuickFlightWindow, OkStaysEnabledOnceEveryChoiceWasMade) {
  open();
  makeEveryChoice();
  flags() = ReadinessFlags{};  // as a new airport search clears them
  ApplyReadinessRule(program(), window(), &ReadinessFlags::heading);
  EXPECT_EQ(state(b::Ok), 1);
  EXPECT_EQ(shownPicture(b::Ok), "ok_e.bmp");
}

TEST_F(QuickFlightWindow, TheRuleEnablesOkOnlyWhenTheLastFlagIsSet) {
  open();
  flags() = ReadinessFlags{.airport = true, .aircraft = true, .position = true, .altitude = true, .airspeed = true};
  ApplyReadinessRule(program(), window(), &ReadinessFlags::airport);
  EXPECT_EQ(state(b::Ok), 0);
  ApplyReadinessRule(program(), window(), &ReadinessFlags::heading);
  EXPECT_EQ(state(b::Ok), 1);
  EXPECT_EQ(button(b::Ok).savedState, 1);
}

TEST_F(QuickFlightWindow, FiveNoBordersLieOverTheFiveLists) {
  open();
  const std::pair<ui::NoBorder*, ui::ComboBox*> pairs[] = {
      {&window().NoBorder1, &window().acftCOMBO}, {&window().NoBorder2, &window().timeCOMBO},
      {&window().NoBorder3, &window().seasonCOMBO}, {&window().NoBorder4, &window().rwyCOMBO},
      {&window().NoBorder5, &window().aptCOMBO}};
  for (const auto& [frame, list] : pairs) EXPECT_EQ(frame->pixelRect(), list->pixelRect()) << frame->name();
  // acftCOMBO: 6015, 630, 1305 x 315 twips.
  const auto& strips = window().NoBorder1.strips();
  EXPECT_EQ(window().NoBorder1.stripPixelRect(0), (gfx::PixelRect{401, 42, 87, 2}));
  EXPECT_EQ(window().NoBorder1.stripPixelRect(3), (gfx::PixelRect{486, 42, 2, 21}));
  EXPECT_EQ(strips[1].top, 285);
  const gfx::Bitmap shown = screen();
  for (const auto& [x, y] : {std::pair{401, 42}, {487, 62}, {402, 50}, {486, 50}, {440, 61}}) {
    EXPECT_EQ(shown.at(x, y), (gfx::Pixel{0, 0, 0, 255})) << x << "," << y;
  }
}

}  // namespace
}  // namespace alm::quickflight
