#include "scenarios/scenario_editor.h"

#include <gtest/gtest.h>

#include <functional>

#include "gfx/bmp_reader.h"
#include "gfx/bmp_writer.h"
#include "scenarios/list_chooser.h"
#include "scenarios/main_window.h"
#include "scenarios/main_window_buttons.h"
#include "scenarios/scenario_editor_buttons.h"
#include "scenarios/scenario_format.h"
#include "support/program_fixture.h"

namespace alm::scenarios {
namespace {

namespace f1 = scenarios::form1_buttons;
namespace f3 = scenarios::form3_buttons;

std::string Bmp(int width, int height, gfx::Pixel colour) {
  const auto bytes = gfx::EncodeBmp24(gfx::Bitmap(width, height, colour));
  return std::string(bytes.begin(), bytes.end());
}

class ScenarioEditor : public testing::ProgramFixture {
 protected:
  void SetUp() override {
    installSimulator();
    pointSettingsAtSimulator();
    put("C:\\FS2000\\Pilots\\Hop.FLT", "[MAIN]\r\nTitle=Hop\r\n[PLANE]\r\nAIRCRAFT=Cessna Skylane 182S\r\n");
    put("C:\\FS2000\\Pilots\\Calm.WX", "calm weather");
    put("C:\\Aerolume\\Images\\test.bmp", Bmp(280, 210, {40, 40, 90, 255}));
    ASSERT_TRUE(runMain());
  }
  Form1& main() { return app().form1(); }
  Form3& editor() { return app().form3(); }

  void chooseInChooser(ui::PictureBox& button, int line) {
    platform().onModal("Form2", [this, line](ui::Form& f) {
      auto& chooser = static_cast<Form2&>(f);
      platform().click(chooser.List1, line);
      platform().click(chooser.ok2PIC);
    });
    platform().click(button);
  }
  void answerMessage() {
    platform().onModal("Form6", [this](ui::Form& f) { platform().click(headless::FindControl(f, "MsgOKPIC")); });
  }
  // New, then everything a new user does before OK.
  void fillNewScenario(const std::string& name, const std::string& description) {
    platform().click(main().newscnPIC);
    platform().typeText(editor().Text2, "");
    editor().Text2.setText(name);
    editor().Text1.setText(description);
    chooseInChooser(editor().selflt1PIC, 0);
    chooseInChooser(editor().selwx1PIC, 0);
  }
  bool okEnabled() { return app().form3Buttons[f3::ok3].state == 1; }
};

TEST_F(ScenarioEditor, NewStartsEmptyAndOkComesWithTheFourthStepInAnyOrder) {
  platform().click(main().newscnPIC);
  EXPECT_TRUE(editor().isVisible());
  EXPECT_EQ(editor().Text2.text(), "Enter Scenario Name Here");
  EXPECT_EQ(editor().Text1.text(), "Enter text for the scenario description in this area");
  EXPECT_EQ(editor().Label1.caption(), "Select a flight");
  EXPECT_FALSE(editor().Label1.enabled());
  EXPECT_FALSE(okEnabled());
  chooseInChooser(editor().selwx1PIC, 0);
  EXPECT_FALSE(okEnabled());
  platform().typeText(editor().Text1, "x");
  chooseInChooser(editor().selflt1PIC, 0);
  EXPECT_FALSE(okEnabled());
  platform().typeText(editor().Text2, "N");
  EXPECT_TRUE(okEnabled());
  EXPECT_EQ(app().editor.scenarioName, "Enter Scenario Name HereN");
}

TEST_F(ScenarioEditor, OkSavesListsAndResetsTheMainWindow) {
  fillNewScenario("Morning Hop", "Over the hills");
  answerMessage();
  platform().click(editor().ok3PIC);
  EXPECT_FALSE(app().form3Loaded()) << "the editor is unloaded";
  const std::string file = text("C:\\Aerolume\\Scenarios\\Morning Hop.scn");
  auto parts = SplitScenario(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
  ASSERT_TRUE(parts);
  EXPECT_EQ(std::string(parts->description.begin(), parts->description.end()), "Over the hills");
  EXPECT_EQ(std::string(parts->flight.begin(), parts->flight.end()), text("C:\\FS2000\\Pilots\\Hop.FLT"));
  EXPECT_EQ(std::string(parts->weather.begin(), parts->weather.end()), "calm weather");
  auto picture = gfx::DecodeBmp(parts->picture);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 280);
  EXPECT_EQ(picture->height(), 210);
  EXPECT_EQ(main().scnLIST.items(), std::vector<std::string>{"Morning Hop"});
  EXPECT_EQ(main().scnLIST.listIndex(), -1);
  EXPECT_EQ(app().form1Buttons[f1::modscn].state, 0);
  EXPECT_FALSE(exists("C:\\Aerolume\\temp.bin"));
  EXPECT_FALSE(exists("C:\\Aerolume\\Images\\Temp-Saved.bmp"));
  EXPECT_TRUE(exists("C:\\FS2000\\Pilots\\Hop.FLT")) << "the user's own files stay";
}

TEST_F(ScenarioEditor, AnEmptyNameSavesAsAerolume) {
  fillNewScenario("", "Nameless");
  answerMessage();
  platform().click(editor().ok3PIC);
  EXPECT_TRUE(exists("C:\\Aerolume\\Scenarios\\Aerolume.scn"));
}

TEST_F(ScenarioEditor, ANameFilesCannotHoldFailsTheSaveAndKeepsEverything) {
  for (const char* name : {"..\\..\\Windows\\evil", "C:evil", "a/b", "NUL", "com1.txt", "what?", "CON .x"}) {
    fillNewScenario(name, "Kept");
    platform().answerMessageBox(platform::MessageBoxAnswer::Ok);
    platform().click(editor().ok3PIC);
    ASSERT_TRUE(app().form3Loaded()) << name;
    EXPECT_EQ(editor().Text1.text(), "Kept");
    EXPECT_EQ(editor().Text2.text(), name);
    EXPECT_TRUE(exists("C:\\Aerolume\\temp.bin"));
    EXPECT_TRUE(main().scnLIST.items().empty()) << name;
    platform().click(editor().cancel3PIC);
  }
  EXPECT_FALSE(exists("C:\\Windows\\evil.scn"));
}

// The save frames the picture file as it is at the OK, and a save that fails leaves the framed
// picture in Temp-Saved.bmp even when that file had gone meanwhile.
TEST_F(ScenarioEditor, TheSavePacksThePictureAsItIsAtTheOkAndAFailedOneKeepsIt) {
  const std::string saved = "C:\\Aerolume\\Images\\Temp-Saved.bmp";
  auto centre = [](const std::string& bmp) {
    auto picture = gfx::DecodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(bmp.data()), bmp.size()));
    return picture ? picture->at(140, 105) : gfx::Pixel{};
  };
  put("C:\\Pictures\\chosen.bmp", Bmp(640, 480, {200, 10, 10, 255}));
  fillNewScenario("Changed", "A picture changed after it was picked");
  platform().answerFileDialog("C:\\Pictures\\chosen.bmp");
  platform().click(editor().selpicPIC);
  put("C:\\Pictures\\chosen.bmp", Bmp(640, 480, {10, 200, 10, 255}));
  platform().deleteFile(saved);
  answerMessage();
  platform().click(editor().ok3PIC);
  const std::string file = text("C:\\Aerolume\\Scenarios\\Changed.scn");
  auto parts = SplitScenario(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
  ASSERT_TRUE(parts);
  EXPECT_EQ(centre(std::string(parts->picture.begin(), parts->picture.end())), (gfx::Pixel{10, 200, 10, 255}));

  fillNewScenario("what?", "Kept");
  platform().deleteFile(saved);
  platform().answerMessageBox(platform::MessageBoxAnswer::Ok);
  platform().click(editor().ok3PIC);
  ASSERT_TRUE(app().form3Loaded());
  EXPECT_EQ(centre(text(saved)), (gfx::Pixel{40, 40, 90, 255})) << "the framed test.bmp";
}

TEST_F(ScenarioEditor, ANameEndingInAFullStopOrBlankIsSavedAsWindowsKeepsIt) {
  for (const char* name : {"Trip.", "Trip "}) {
    fillNewScenario(name, "Kept");
    answerMessage();
    platform().click(editor().ok3PIC);
    EXPECT_TRUE(exists(std::string("C:\\Aerolume\\Scenarios\\") + name + ".scn")) << name;
  }
  EXPECT_EQ(main().scnLIST.items(), (std::vector<std::string>{"Trip ", "Trip."}));
}

TEST_F(ScenarioEditor, ModifyThenCancelLeavesPilotsAsItWas) {
  fillNewScenario("Trip", "First");
  answerMessage();
  platform().click(editor().ok3PIC);
  put("C:\\FS2000\\Pilots\\Trip.FLT", "the user's own Trip flight");
  platform().click(main().scnLIST, 0);
  platform().click(main().modscnPIC);
  EXPECT_EQ(editor().Label1.caption(), "Trip.FLT");
  EXPECT_EQ(editor().Text2.text(), "Trip");
  EXPECT_EQ(editor().Text1.text(), "First");
  EXPECT_TRUE(okEnabled());
  EXPECT_EQ(text("C:\\FS2000\\Pilots\\Trip.FLT"), text("C:\\FS2000\\Pilots\\Hop.FLT")) << "the scenario's flight";
  platform().click(editor().cancel3PIC);
  EXPECT_EQ(text("C:\\FS2000\\Pilots\\Trip.FLT"), "the user's own Trip flight");
  EXPECT_FALSE(exists("C:\\FS2000\\Pilots\\Trip.WX"));
  EXPECT_TRUE(exists("C:\\Aerolume\\Scenarios\\Trip.scn"));
}

TEST_F(ScenarioEditor, ModifyRemovesTheOpenedScenariosCopiesEvenAfterAnotherClick) {
  fillNewScenario("One", "1");
  answerMessage();
  platform().click(editor().ok3PIC);
  fillNewScenario("Two", "2");
  answerMessage();
  platform().click(editor().ok3PIC);
  platform().click(main().scnLIST, 0);
  platform().click(main().modscnPIC);
  platform().click(main().scnLIST, 1);
  platform().click(editor().cancel3PIC);
  EXPECT_FALSE(exists("C:\\FS2000\\Pilots\\One.FLT"));
  EXPECT_FALSE(exists("C:\\FS2000\\Pilots\\One.WX"));
}

TEST_F(ScenarioEditor, NewThenCancelRemovesNothing) {
  platform().click(main().newscnPIC);
  platform().click(editor().cancel3PIC);
  EXPECT_FALSE(app().form3Loaded());
  EXPECT_TRUE(exists("C:\\Aerolume\\Images\\Temp-Saved.bmp"));
  EXPECT_TRUE(exists("C:\\FS2000\\Pilots\\Hop.FLT"));
}

TEST_F(ScenarioEditor, APictureIsStretchedToTheFrame) {
  put("C:\\Pictures\\wide.bmp", Bmp(640, 480, {200, 10, 10, 255}));
  put("C:\\Pictures\\tall.bmp", Bmp(100, 400, {10, 200, 10, 255}));
  platform().click(main().newscnPIC);
  for (const char* file : {"C:\\Pictures\\wide.bmp", "C:\\Pictures\\tall.bmp"}) {
    platform().answerFileDialog(file);
    platform().click(editor().selpicPIC);
    auto saved = gfx::DecodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(text("C:\\Aerolume\\Images\\Temp-Saved.bmp").data()), text("C:\\Aerolume\\Images\\Temp-Saved.bmp").size()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width(), 280);
    EXPECT_EQ(saved->height(), 210);
    EXPECT_EQ(saved->at(279, 209), gfx::DecodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(text(file).data()), text(file).size()))->at(0, 0));
  }
  const auto& dialog = platform().records().fileDialogs.back();
  EXPECT_EQ(dialog.title, "Select Bitmap for Scenario");
  EXPECT_EQ(dialog.fileName, "Bitmap File");
}

// The frame's contents shrink with the screen's scale factor while the frame keeps its pixels: at
// 120 dots per inch a frame not scaled by the factor would give 280 x 210 again.
TEST_F(ScenarioEditor, At120DotsPerInchThePictureIsFramedAt224By168) {
  restart();
  platform().setScreenDpi(120);
  ASSERT_TRUE(runMain());
  put("C:\\Pictures\\wide.bmp", Bmp(640, 480, {200, 10, 10, 255}));
  platform().click(main().newscnPIC);
  platform().answerFileDialog("C:\\Pictures\\wide.bmp");
  platform().click(editor().selpicPIC);
  const std::string file = text("C:\\Aerolume\\Images\\Temp-Saved.bmp");
  auto saved = gfx::DecodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width(), 224);
  EXPECT_EQ(saved->height(), 168);
  EXPECT_EQ(saved->at(223, 167), (gfx::Pixel{200, 10, 10, 255}));
  EXPECT_EQ(editor().Picture1.pixelWidth(), 280) << "the frame itself keeps its size";
}

// Framing a picture file again gives the picture it holds now, and Temp-Saved.bmp holds that
// picture afterwards whatever became of it in between.
TEST_F(ScenarioEditor, FramingTheSameFileAgainSavesWhatItHoldsNow) {
  constexpr gfx::Pixel kRed{200, 10, 10, 255};
  constexpr gfx::Pixel kGreen{10, 200, 10, 255};
  constexpr char kPicture[] = "C:\\Pictures\\chosen.bmp";
  constexpr char kSaved[] = "C:\\Aerolume\\Images\\Temp-Saved.bmp";
  struct Case {
    const char* between;
    std::function<void()> change;
    gfx::Pixel expected;
  };
  const Case cases[] = {
      {"nothing", [] {}, kRed},
      {"the file replaced by another picture", [&] { put(kPicture, Bmp(640, 480, kGreen)); }, kGreen},
      {"the file replaced by one of another size", [&] { put(kPicture, Bmp(100, 400, kGreen)); }, kGreen},
      {"Temp-Saved.bmp removed", [&] { platform().deleteFile(kSaved); }, kRed},
      {"Temp-Saved.bmp written over", [&] { put(kSaved, "not a picture"); }, kRed},
  };
  for (const Case& c : cases) {
    restart();
    ASSERT_TRUE(runMain());
    put(kPicture, Bmp(640, 480, kRed));
    platform().click(main().newscnPIC);
    for (int pick = 0; pick < 2; ++pick) {
      if (pick == 1) c.change();
      platform().answerFileDialog(kPicture);
      platform().click(editor().selpicPIC);
    }
    const std::string file = text(kSaved);
    auto saved = gfx::DecodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
    ASSERT_TRUE(saved) << c.between;
    EXPECT_EQ(saved->width(), 280) << c.between;
    EXPECT_EQ(saved->at(140, 105), c.expected) << c.between;
  }
}

TEST_F(ScenarioEditor, AFileThatIsNoPictureKeepsThePreviousOne) {
  put("C:\\Pictures\\notes.txt", "not a picture");
  platform().click(main().newscnPIC);
  const std::string before = text("C:\\Aerolume\\Images\\Temp-Saved.bmp");
  platform().answerFileDialog("C:\\Pictures\\notes.txt");
  platform().click(editor().selpicPIC);
  EXPECT_EQ(text("C:\\Aerolume\\Images\\Temp-Saved.bmp"), before);
  EXPECT_EQ(app().editor.scenarioPicturePath, "C:\\Pictures\\notes.txt");
}

TEST_F(ScenarioEditor, TheClipboardsBitmapBecomesThePicture) {
  platform().click(main().newscnPIC);
  const std::string path = app().editor.scenarioPicturePath;
  platform().click(editor().selclipPIC);
  EXPECT_EQ(app().editor.scenarioPicturePath, path) << "no bitmap on the clipboard changes nothing";
  platform().setClipboardBitmap(gfx::Bitmap(50, 50, {1, 2, 3, 255}));
  platform().click(editor().selclipPIC);
  EXPECT_EQ(app().editor.scenarioPicturePath, "C:\\Aerolume\\Images\\Temp-Saved.bmp");
}

TEST_F(ScenarioEditor, TheEditorOpensAgainWithTheSameGeometry) {
  platform().click(main().newscnPIC);
  const auto first = editor().ok3PIC.pixelRect();
  platform().click(editor().cancel3PIC);
  platform().click(main().newscnPIC);
  EXPECT_EQ(editor().ok3PIC.pixelRect(), first);
  EXPECT_EQ(first, (gfx::PixelRect{521, 312, 75, 34}));
}

TEST_F(ScenarioEditor, HelpOpensTheTopicOfTheMode) {
  platform().click(main().newscnPIC);
  platform().click(editor().help3PIC);
  EXPECT_EQ(platform().records().helpTargets.back(), "C:\\Aerolume\\aerolume.chm::/Creating A Scenario.htm");
}

}  // namespace
}  // namespace alm::scenarios
