/*
 * Tests the shared picture-button state rules across the main, settings, editor, chooser and
 * message windows. Each PictureButtonRecord holds a state, the savedState to return to, a
 * hoverLatch and the picturePath last loaded. The fixture writes every picture of every
 * ButtonFamily as a 2×2 bitmap in its own colour. shown() maps the pixel on a box back to the file
 * name, and the platform's fileReads records count how often each file was loaded. The
 * parameterised suites move the mouse over buttons, neighbours and backgrounds, then check states,
 * latches, the pictures shown and reads. Further cases cover clicks, disabled and unknown states,
 * reloaded windows and damaged picture files.
 */
#include "common/picture_buttons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "common/message_table.h"
#include "common/message_window.h"
#include "common/message_window_buttons.h"
#include "gfx/bmp_writer.h"
#include "quickflight/window/quick_flight_buttons.h"
#include "scenarios/list_chooser.h"
#include "scenarios/list_chooser_buttons.h"
#include "scenarios/main_window.h"
#include "scenarios/main_window_buttons.h"
#include "scenarios/scenario_editor.h"
#include "scenarios/scenario_editor_buttons.h"
#include "scenarios/scenario_format.h"
#include "simulator/settings_window.h"
#include "simulator/settings_window_buttons.h"
#include "support/program_fixture.h"

namespace alm::common {
namespace {

using testing::kProgramFolder;

// This prefix is used both to build picture paths and, by prefix match, to pick picture loads out
// of all file reads.
constexpr char kImages[] = "C:\\Aerolume\\Images\\";

// The windows whose buttons these tests move over without a modal loop in between.
enum class Window { Main, Settings, Editor };

// Links a window to its printed name and to the name of the background control used to clear
// hover.
struct WindowFacts {
  Window window;
  const char* name;
  const char* background;
};

constexpr WindowFacts kWindows[] = {
    {Window::Main, "Main", "alm1BG"},
    {Window::Settings, "Settings", "SettingsBG"},
    {Window::Editor, "Editor", "bgPIC"},
};

// Each of the three Window values has an entry in kWindows, so the found iterator is always
// dereferenceable.
const WindowFacts& FactsOf(Window w) {
  return *std::find_if(std::begin(kWindows), std::end(kWindows), [w](const WindowFacts& f) { return f.window == w; });
}

// This printer feeds PrintToString, and so the generated test names.
std::ostream& operator<<(std::ostream& out, Window w) { return out << FactsOf(w).name; }

// Test names from the cases' own printing, with what a test name cannot hold made an underscore.
struct CaseName {
  // Turns the printed parameter into a legal test name. For example, the printed "Main.selfltPIC"
  // becomes "Main_selfltPIC", and "Missing_s" is left as it is.
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    std::string name = ::testing::PrintToString(info.param);
    for (char& c : name) {
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
  }
};

// Encodes a 2×2 single-colour 24-bit BMP and returns its raw bytes as a string.
std::string Bmp(gfx::Pixel colour) {
  const auto bytes = gfx::EncodeBmp24(gfx::Bitmap(2, 2, colour));
  return std::string(bytes.begin(), bytes.end());
}

// Returns the text after the last backslash, or the whole path when there is none. For example,
// "C:\\Aerolume\\Images\\popok_e.bmp" becomes "popok_e.bmp".
std::string FileName(const std::string& path) {
  const auto slash = path.find_last_of('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Builds a scenario file: a zero-filled header written by WriteHeader, then the description,
// "FLT!", "WX" and a picture. The 4 and 2 passed to HeaderFor equal the lengths of the "FLT!" and
// "WX" pieces.
std::string Scenario(const std::string& description) {
  std::string file(scenarios::kScenarioHeaderSize, '\0');
  const std::string picture = Bmp({0, 0, 250, 255});
  const scenarios::ScenarioHeader h = scenarios::HeaderFor(description.size(), 4, 2);
  scenarios::WriteHeader(h, std::span(reinterpret_cast<std::uint8_t*>(file.data()), scenarios::kScenarioHeaderSize));
  return file + description + "FLT!" + "WX" + picture;
}

// Every picture of every family lies in Images as a tiny bitmap of a colour of its own, so what a
// button shows names the file it came from. The two bases without a disabled picture get one all
// the same: a painter that reached for it would be seen.
class PictureButtons : public testing::ProgramFixture {
 protected:
  // The simulator, the settings and one flight and weather file in Pilots give the windows and
  // choosers something to open and list. The loop then writes the disabled, enabled and hover
  // picture of every button in all six families.
  void SetUp() override {
    installSimulator();
    pointSettingsAtSimulator();
    put("C:\\FS2000\\Pilots\\Hop.FLT", "[MAIN]\r\nTitle=Hop\r\n");
    put("C:\\FS2000\\Pilots\\Calm.WX", "calm");
    for (std::span<const ButtonSpec> specs :
         {std::span<const ButtonSpec>(scenarios::kForm1Buttons), std::span<const ButtonSpec>(scenarios::kForm2Buttons),
          std::span<const ButtonSpec>(scenarios::kForm3Buttons), std::span<const ButtonSpec>(simulator::kForm5Buttons),
          std::span<const ButtonSpec>(kForm6Buttons), std::span<const ButtonSpec>(quickflight::kAlm4Buttons)}) {
      // The family supplies full paths, and only their file names are kept, because putPicture
      // adds kImages itself.
      const ButtonFamily family(specs, kProgramFolder);
      for (std::size_t i = 0; i < family.size(); ++i) {
        for (const std::string* path : {&family.disabledPath(i), &family.enabledPath(i), &family.hoverPath(i)}) {
          putPicture(FileName(*path));
        }
      }
    }
  }

  // Bases shared between windows (popok, help1, cancel1) reach here more than once. The early
  // return keeps the first colour so each name has exactly one.
  void putPicture(const std::string& name) {
    if (colourOfPicture_.count(name)) return;
    const int n = static_cast<int>(colourOfPicture_.size()) + 1;
    // The first name gets (1, 254, 77), the second (2, 253, 77). Colours stay distinct only while
    // fewer than 256 names are stored, since the uint8 casts wrap after that.
    const gfx::Pixel colour{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(255 - n), 77, 255};
    colourOfPicture_[name] = colour;
    put(kImages + name, Bmp(colour));
  }

  // ASSERT inside a void helper returns only from start(), so callers carry on after a failed
  // start.
  void start() { ASSERT_TRUE(runMain()); }
  scenarios::Form1& main() { return app().form1(); }
  scenarios::Form3& editor() { return app().form3(); }
  simulator::Form5& settings() { return app().form5(); }

  // Opens the window as the user does: the main window is there after start-up.
  ui::Form& open(Window w) {
    start();
    switch (w) {
      case Window::Main: break;
      case Window::Settings: EXPECT_TRUE(platform().click(main().settingsPIC)); break;
      case Window::Editor: EXPECT_TRUE(platform().click(main().newscnPIC)); break;
    }
    ui::Form& f = form(w);
    EXPECT_TRUE(platform().isShown(f));
    return f;
  }
  // Main has no case of its own and falls through to main(), as in family().
  ui::Form& form(Window w) {
    switch (w) {
      case Window::Settings: return settings();
      case Window::Editor: return editor();
      case Window::Main: break;
    }
    return main();
  }
  // Returns the app's own record family, so the checks see the same records the windows update.
  ButtonFamily& family(Window w) {
    switch (w) {
      case Window::Settings: return app().form5Buttons;
      case Window::Editor: return app().form3Buttons;
      case Window::Main: break;
    }
    return app().form1Buttons;
  }
  ui::PictureBox& box(Window w, const std::string& control) {
    return headless::FindControl<ui::PictureBox>(form(w), control);
  }
  // Each move lands at (5,5) inside the named box, and a failed move stops this helper with the
  // control's name attached.
  void move(Window w, const std::string& control, int times = 1) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(platform().mouseMove(box(w, control), 5, 5)) << control;
  }
  void moveOverBackground(Window w, int times = 1) { move(w, FactsOf(w).background, times); }

  // The file whose picture the box shows; empty when it shows none of them.
  std::string shown(const ui::PictureBox& b) const {
    if (!b.picture() || b.picture()->width() == 0) return "";
    const gfx::Pixel p = b.picture()->at(0, 0);
    for (const auto& [name, colour] : colourOfPicture_) {
      if (colour == p) return name;
    }
    return "";
  }
  std::string shown(Window w, const std::string& control) { return shown(box(w, control)); }
  // Counts only exact matches on the full Images path, so reads of a file under another name or
  // folder are not counted.
  int reads(const std::string& name) {
    const auto& all = platform().records().fileReads;
    return static_cast<int>(std::count(all.begin(), all.end(), kImages + name));
  }
  // The button pictures read since the records were last cleared, by file name.
  std::vector<std::string> pictureReads() {
    std::vector<std::string> found;
    for (const std::string& p : platform().records().fileReads) {
      if (p.rfind(kImages, 0) == 0) found.push_back(FileName(p));
    }
    return found;
  }

 private:
  // File name to the unique colour it was written in, used both to skip repeats and to decode
  // shown pictures.
  std::map<std::string, gfx::Pixel> colourOfPicture_;
};

// --- Hover over an enabled button.

struct ButtonCase {
  Window window;
  const char* control;
  // Index of the button's record within the window's ButtonFamily.
  std::size_t button;
  // Picture base name, to which "_d.bmp", "_e.bmp" and "_s.bmp" are added.
  const char* base;
};

std::ostream& operator<<(std::ostream& out, const ButtonCase& c) { return out << c.window << "." << c.control; }

class HoverOverEnabledButton : public PictureButtons, public ::testing::WithParamInterface<ButtonCase> {};

// Moving over the background first leaves every button in its saved state with no latch. Clearing
// the records afterwards means only the ten moves are counted, and they must load the hover
// picture once and nothing else.
TEST_P(HoverOverEnabledButton, TenMovesSaveTheStateOnceAndReadTheHoverPictureOnce) {
  const ButtonCase c = GetParam();
  open(c.window);
  moveOverBackground(c.window);
  platform().clearRecords();

  move(c.window, c.control, 10);

  // Ten moves over the button give hover state, an enabled savedState and a set latch. picturePath
  // names the hover file that was loaded.
  const PictureButtonRecord& r = family(c.window)[c.button];
  EXPECT_EQ(r.state, kButtonHover);
  EXPECT_EQ(r.savedState, kButtonEnabled);
  EXPECT_TRUE(r.hoverLatch);
  EXPECT_EQ(pictureReads(), std::vector<std::string>{std::string(c.base) + "_s.bmp"});
  EXPECT_EQ(shown(c.window, c.control), std::string(c.base) + "_s.bmp");
  EXPECT_EQ(FileName(r.picturePath), std::string(c.base) + "_s.bmp");
}

namespace f1 = scenarios::form1_buttons;
namespace f3 = scenarios::form3_buttons;
namespace f5 = simulator::form5_buttons;

// Some buttons borrow another base: Settings' ok4 uses popok, and the editor's selflt1 uses
// selflt. The expected file names follow that base, not the control name.
INSTANTIATE_TEST_SUITE_P(EveryWindow, HoverOverEnabledButton,
                         ::testing::Values(ButtonCase{Window::Main, "selfltPIC", f1::selflt, "selflt"},
                                           ButtonCase{Window::Main, "selwxPIC", f1::selwx, "selwx"},
                                           ButtonCase{Window::Main, "newscnPIC", f1::newscn, "newscn"},
                                           ButtonCase{Window::Main, "quickfltPIC", f1::quickflt, "quickflt"},
                                           ButtonCase{Window::Main, "settingsPIC", f1::settings, "settings"},
                                           ButtonCase{Window::Main, "cancel1PIC", f1::cancel1, "cancel1"},
                                           ButtonCase{Window::Main, "help1PIC", f1::help1, "help1"},
                                           ButtonCase{Window::Settings, "ok4PIC", f5::ok4, "popok"},
                                           ButtonCase{Window::Settings, "help4PIC", f5::help4, "help1"},
                                           ButtonCase{Window::Settings, "cancel4PIC", f5::cancel4, "cancel1"},
                                           ButtonCase{Window::Settings, "chngdirPIC", f5::chngdir, "chngdir"},
                                           ButtonCase{Window::Editor, "selpicPIC", f3::selpic, "selpic"},
                                           ButtonCase{Window::Editor, "selclipPIC", f3::selclip, "selclip"},
                                           ButtonCase{Window::Editor, "selflt1PIC", f3::selflt1, "selflt"},
                                           ButtonCase{Window::Editor, "selwx1PIC", f3::selwx1, "selwx"},
                                           ButtonCase{Window::Editor, "cancel3PIC", f3::cancel3, "cancel1"},
                                           ButtonCase{Window::Editor, "help3PIC", f3::help3, "help1"}),
                         CaseName());

// --- The background.

class BackgroundMoves : public PictureButtons, public ::testing::WithParamInterface<Window> {};

// Hovering each button once and then the background puts every button back to its saved state.
// After that, ten further background moves must read no file and leave every latch clear.
TEST_P(BackgroundMoves, ReadNothingOnceEveryButtonShowsItsSavedState) {
  const Window w = GetParam();
  open(w);
  ButtonFamily& buttons = family(w);
  for (std::size_t i = 0; i < buttons.size(); ++i) move(w, std::string(buttons.spec(i).control));
  moveOverBackground(w);
  platform().clearRecords();

  moveOverBackground(w, 10);

  EXPECT_TRUE(platform().records().fileReads.empty());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i].state, buttons[i].savedState) << buttons.spec(i).control;
    EXPECT_FALSE(buttons[i].hoverLatch) << buttons.spec(i).control;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, BackgroundMoves,
                         ::testing::Values(Window::Main, Window::Settings, Window::Editor), CaseName());

// --- Straight from a button onto its neighbour.

struct NeighbourCase {
  Window window;
  ButtonCase first;
  ButtonCase second;
};

std::ostream& operator<<(std::ostream& out, const NeighbourCase& c) {
  return out << c.window << "." << c.first.control << "->" << c.second.control;
}

class MoveOntoNeighbour : public PictureButtons, public ::testing::WithParamInterface<NeighbourCase> {};

// A savedState of 1 (enabled) gives "_e.bmp", and any other value gives "_d.bmp". For example,
// base "puf1" with savedState 0 gives "puf1_d.bmp".
std::string SavedPicture(const char* base, short savedState) {
  return std::string(base) + (savedState == kButtonEnabled ? "_e.bmp" : "_d.bmp");
}

// Going straight from the first button to its neighbour repaints the first in its saved picture
// but keeps its latch set. Going back swaps the roles, and only a background move clears both
// latches.
TEST_P(MoveOntoNeighbour, PutsTheFirstBackAndKeepsItsLatchUntilTheBackground) {
  const NeighbourCase c = GetParam();
  open(c.window);
  ButtonFamily& buttons = family(c.window);
  move(c.window, c.first.control, 3);
  move(c.window, c.second.control);

  const PictureButtonRecord& first = buttons[c.first.button];
  EXPECT_EQ(first.state, first.savedState);
  EXPECT_EQ(shown(c.window, c.first.control), SavedPicture(c.first.base, first.savedState));
  EXPECT_TRUE(first.hoverLatch);
  EXPECT_EQ(buttons[c.second.button].state, kButtonHover);
  EXPECT_EQ(shown(c.window, c.second.control), std::string(c.second.base) + "_s.bmp");

  move(c.window, c.first.control);
  EXPECT_EQ(first.state, kButtonHover) << "back onto the first";
  EXPECT_EQ(buttons[c.second.button].state, buttons[c.second.button].savedState);
  move(c.window, c.second.control);
  EXPECT_TRUE(first.hoverLatch);

  moveOverBackground(c.window);
  EXPECT_FALSE(first.hoverLatch);
  EXPECT_FALSE(buttons[c.second.button].hoverLatch);
  EXPECT_EQ(shown(c.window, c.second.control), SavedPicture(c.second.base, buttons[c.second.button].savedState));
}

// The pairs include the settings window's puf and reg buttons, whose savedState can be 0, which is
// why SavedPicture picks the suffix.
INSTANTIATE_TEST_SUITE_P(EveryGroup, MoveOntoNeighbour,
                         ::testing::Values(NeighbourCase{Window::Main,
                                                         {Window::Main, "cancel1PIC", f1::cancel1, "cancel1"},
                                                         {Window::Main, "help1PIC", f1::help1, "help1"}},
                                           NeighbourCase{Window::Main,
                                                         {Window::Main, "help1PIC", f1::help1, "help1"},
                                                         {Window::Main, "cancel1PIC", f1::cancel1, "cancel1"}},
                                           NeighbourCase{Window::Settings,
                                                         {Window::Settings, "ok4PIC", f5::ok4, "popok"},
                                                         {Window::Settings, "help4PIC", f5::help4, "help1"}},
                                           NeighbourCase{Window::Settings,
                                                         {Window::Settings, "cancel4PIC", f5::cancel4, "cancel1"},
                                                         {Window::Settings, "ok4PIC", f5::ok4, "popok"}},
                                           NeighbourCase{Window::Settings,
                                                         {Window::Settings, "puf1PIC", f5::puf1, "puf1"},
                                                         {Window::Settings, "puf2PIC", f5::puf2, "puf2"}},
                                           NeighbourCase{Window::Settings,
                                                         {Window::Settings, "reg3PIC", f5::reg3, "reg3"},
                                                         {Window::Settings, "reg2000PIC", f5::reg2000, "reg2000"}},
                                           NeighbourCase{Window::Editor,
                                                         {Window::Editor, "selpicPIC", f3::selpic, "selpic"},
                                                         {Window::Editor, "selclipPIC", f3::selclip, "selclip"}},
                                           NeighbourCase{Window::Editor,
                                                         {Window::Editor, "selwx1PIC", f3::selwx1, "selwx"},
                                                         {Window::Editor, "selflt1PIC", f3::selflt1, "selflt"}},
                                           NeighbourCase{Window::Editor,
                                                         {Window::Editor, "help3PIC", f3::help3, "help1"},
                                                         {Window::Editor, "cancel3PIC", f3::cancel3, "cancel1"}}),
                         CaseName());

// --- Disabled buttons.

class DisabledButton : public PictureButtons, public ::testing::WithParamInterface<ButtonCase> {};

// A disabled button ignores both hover and click. Three moves keep state and picture disabled, set
// no latch and never load the hover picture. The click then plays no sound, shows no message box,
// opens nothing and ends nothing. It also leaves the editor's loaded state and the window as they
// were, and writes no scenario file.
TEST_P(DisabledButton, KeepsItsDisabledPictureAndIgnoresTheClick) {
  const ButtonCase c = GetParam();
  ui::Form& window = open(c.window);
  // Taken before the click, so the later check holds whether or not the editor was loaded.
  const bool editorLoaded = app().form3Loaded();
  platform().clearRecords();

  move(c.window, c.control, 3);
  EXPECT_EQ(family(c.window)[c.button].state, kButtonDisabled);
  EXPECT_FALSE(family(c.window)[c.button].hoverLatch);
  EXPECT_EQ(shown(c.window, c.control), std::string(c.base) + "_d.bmp");
  EXPECT_EQ(reads(std::string(c.base) + "_s.bmp"), 0);

  EXPECT_TRUE(platform().click(box(c.window, c.control)));
  EXPECT_TRUE(platform().records().sounds.empty());
  EXPECT_TRUE(platform().records().messageBoxes.empty());
  EXPECT_TRUE(platform().records().shellOpens.empty());
  EXPECT_FALSE(platform().ended());
  EXPECT_EQ(app().form3Loaded(), editorLoaded);
  EXPECT_TRUE(platform().isShown(window));
  EXPECT_TRUE(platform().listFolder("C:\\Aerolume\\Scenarios\\*.*").empty());
  EXPECT_EQ(shown(c.window, c.control), std::string(c.base) + "_d.bmp");
}

// At start-up, Modify and Fly are disabled with no scenario chosen, and the editor's OK is
// disabled in an empty editor.
INSTANTIATE_TEST_SUITE_P(EveryWindow, DisabledButton,
                         ::testing::Values(ButtonCase{Window::Main, "modscnPIC", f1::modscn, "modscn"},
                                           ButtonCase{Window::Main, "flyPIC", f1::fly, "fly"},
                                           ButtonCase{Window::Editor, "ok3PIC", f3::ok3, "popok"}),
                         CaseName());

// --- A button enabled under the pointer.

TEST_F(PictureButtons, EditorOkEnabledUnderThePointerShowsEnabledUntilTheNextMoveOverIt) {
  // Each Form2 handler picks the first list item and confirms, once for the flight and once for
  // the weather. Typing "x" into Text1 then still leaves OK disabled under the pointer. After the
  // Text2 typing, the record turns enabled and shows the enabled picture with no move. The next
  // move over OK shows hover, and the background brings back the enabled picture.
  open(Window::Editor);
  // Registered before the click that makes Form2 modal, so the chooser is answered inside that
  // click.
  platform().onModal("Form2", [this](ui::Form& f) {
    auto& chooser = static_cast<scenarios::Form2&>(f);
    platform().click(chooser.List1, 0);
    platform().click(chooser.ok2PIC);
  });
  platform().click(editor().selflt1PIC);
  platform().onModal("Form2", [this](ui::Form& f) {
    auto& chooser = static_cast<scenarios::Form2&>(f);
    platform().click(chooser.List1, 0);
    platform().click(chooser.ok2PIC);
  });
  platform().click(editor().selwx1PIC);
  platform().typeText(editor().Text1, "x");
  move(Window::Editor, "ok3PIC", 2);
  ASSERT_EQ(shown(editor().ok3PIC), "popok_d.bmp");

  platform().typeText(editor().Text2, "N");  // the fourth step enables OK

  const PictureButtonRecord& ok = app().form3Buttons[f3::ok3];
  EXPECT_EQ(ok.state, kButtonEnabled);
  EXPECT_EQ(shown(editor().ok3PIC), "popok_e.bmp");
  move(Window::Editor, "ok3PIC");
  EXPECT_EQ(shown(editor().ok3PIC), "popok_s.bmp");
  EXPECT_EQ(ok.savedState, kButtonEnabled);
  moveOverBackground(Window::Editor);
  EXPECT_EQ(shown(editor().ok3PIC), "popok_e.bmp");
}

TEST_F(PictureButtons, ModifyEnabledUnderThePointerShowsEnabledUntilTheNextMoveOverIt) {
  // One scenario file gives scnLIST an entry to select. Selecting it enables Modify while the
  // pointer is still over the button, so the enabled picture shows at once and hover waits for the
  // next move.
  put("C:\\Aerolume\\Scenarios\\Alpha.scn", Scenario("Dawn"));
  open(Window::Main);
  move(Window::Main, "modscnPIC", 2);
  ASSERT_EQ(shown(main().modscnPIC), "modscn_d.bmp");

  platform().click(main().scnLIST, 0);

  EXPECT_EQ(shown(main().modscnPIC), "modscn_e.bmp");
  move(Window::Main, "modscnPIC");
  EXPECT_EQ(shown(main().modscnPIC), "modscn_s.bmp");
  moveOverBackground(Window::Main);
  EXPECT_EQ(shown(main().modscnPIC), "modscn_e.bmp");
}

// --- The settings window's cloud sets.

TEST_F(PictureButtons, ANotChosenCloudSetShowsItsHoverPictureThenItsDisabledOne) {
  // A cloud set in state 0 still takes hover. Four moves show its hover picture and save 0, and
  // the background repaints the disabled picture.
  open(Window::Settings);
  const PictureButtonRecord& puf1 = app().form5Buttons[f5::puf1];
  ASSERT_EQ(puf1.state, 0);
  ASSERT_EQ(shown(settings().puf1PIC), "puf1_d.bmp");

  move(Window::Settings, "puf1PIC", 4);
  EXPECT_EQ(puf1.state, kButtonHover);
  EXPECT_EQ(puf1.savedState, 0);
  EXPECT_EQ(shown(settings().puf1PIC), "puf1_s.bmp");

  moveOverBackground(Window::Settings);
  EXPECT_EQ(puf1.state, 0);
  EXPECT_EQ(shown(settings().puf1PIC), "puf1_d.bmp");
}

TEST_F(PictureButtons, AClickedCloudSetShowsEnabledAfterTheBackgroundAndTheFormerOneDisabledAfterTheNextMove) {
  // Choosing puf2 and moving over the background shows it enabled. Clicking puf1 then makes no
  // sound, saves puf1 as enabled and sets puf2 to state 0, but does not repaint puf2. The next
  // move over puf1 repaints puf2 disabled, and the background shows puf1 enabled.
  open(Window::Settings);
  const ButtonFamily& buttons = app().form5Buttons;
  move(Window::Settings, "puf2PIC");
  platform().click(settings().puf2PIC);
  moveOverBackground(Window::Settings);
  ASSERT_EQ(shown(settings().puf2PIC), "puf2_e.bmp");
  platform().clearRecords();

  move(Window::Settings, "puf1PIC");
  platform().click(settings().puf1PIC);

  EXPECT_TRUE(platform().records().sounds.empty()) << "a silent choice";
  EXPECT_EQ(buttons[f5::puf1].savedState, kButtonEnabled);
  EXPECT_EQ(buttons[f5::puf2].state, 0);
  EXPECT_EQ(shown(settings().puf2PIC), "puf2_e.bmp") << "the click paints nothing";
  EXPECT_EQ(shown(settings().puf1PIC), "puf1_s.bmp");

  move(Window::Settings, "puf1PIC");
  EXPECT_EQ(shown(settings().puf2PIC), "puf2_d.bmp");
  EXPECT_EQ(shown(settings().puf1PIC), "puf1_s.bmp");
  EXPECT_EQ(buttons[f5::puf1].state, kButtonHover);

  moveOverBackground(Window::Settings);
  EXPECT_EQ(shown(settings().puf1PIC), "puf1_e.bmp");
  EXPECT_EQ(buttons[f5::puf1].state, kButtonEnabled);
  // After the switch between cloud sets, every reg button is in state 0.
  for (std::size_t r : {f5::reg1, f5::reg2, f5::reg3, f5::reg2000}) EXPECT_EQ(buttons[r].state, 0);
}

// --- Windows hidden by their own buttons.

TEST_F(PictureButtons, SettingsHiddenByCancelKeepsItsHoverUntilTheBackground) {
  // Cancel hides the window while its button is hovered, and the record keeps hover and latch.
  // Reopening the window shows the hover picture again, and only a background move restores
  // enabled.
  open(Window::Settings);
  move(Window::Settings, "cancel4PIC");
  ASSERT_TRUE(platform().click(settings().cancel4PIC));
  ASSERT_FALSE(platform().isShown(settings()));
  const PictureButtonRecord& cancel = app().form5Buttons[f5::cancel4];
  EXPECT_EQ(cancel.state, kButtonHover);
  EXPECT_TRUE(cancel.hoverLatch);

  ASSERT_TRUE(platform().click(main().settingsPIC));
  EXPECT_EQ(cancel.state, kButtonHover);
  EXPECT_EQ(shown(settings().cancel4PIC), "cancel1_s.bmp");

  moveOverBackground(Window::Settings);
  EXPECT_EQ(cancel.state, kButtonEnabled);
  EXPECT_FALSE(cancel.hoverLatch);
  EXPECT_EQ(shown(settings().cancel4PIC), "cancel1_e.bmp");
}

TEST_F(PictureButtons, ChooserHiddenByCancelKeepsItsHoverUntilTheBackground) {
  // The first Form2 showing hovers and clicks Cancel, which leaves it latched in hover. The second
  // showing records Cancel's picture before and after a move over fltbgPIC, and expects hover then
  // enabled.
  start();
  const PictureButtonRecord& cancel = app().form2Buttons[scenarios::form2_buttons::cancel2];
  platform().onModal("Form2", [this](ui::Form& f) {
    auto& chooser = static_cast<scenarios::Form2&>(f);
    platform().mouseMove(chooser.cancel2PIC, 5, 5);
    platform().click(chooser.cancel2PIC);
  });
  platform().click(main().selfltPIC);
  EXPECT_EQ(cancel.state, kButtonHover);
  EXPECT_TRUE(cancel.hoverLatch);

  std::vector<std::string> seen;
  platform().onModal("Form2", [&](ui::Form& f) {
    auto& chooser = static_cast<scenarios::Form2&>(f);
    seen.push_back(shown(chooser.cancel2PIC));
    platform().mouseMove(chooser.fltbgPIC, 5, 5);
    seen.push_back(shown(chooser.cancel2PIC));
    platform().click(chooser.cancel2PIC);
  });
  platform().click(main().selfltPIC);
  EXPECT_EQ(seen, (std::vector<std::string>{"cancel1_s.bmp", "cancel1_e.bmp"}));
  EXPECT_FALSE(cancel.hoverLatch);
}

TEST_F(PictureButtons, EditorLoadedAgainStartsItsButtonsAfresh) {
  // Closing the editor with Cancel leaves its record in hover. Loading the editor again resets
  // Cancel to enabled with no latch and the enabled picture.
  open(Window::Editor);
  move(Window::Editor, "cancel3PIC");
  ASSERT_TRUE(platform().click(editor().cancel3PIC));
  ASSERT_FALSE(app().form3Loaded());
  EXPECT_EQ(app().form3Buttons[f3::cancel3].state, kButtonHover) << "the records outlive the window";

  ASSERT_TRUE(platform().click(main().newscnPIC));
  const PictureButtonRecord& cancel = app().form3Buttons[f3::cancel3];
  EXPECT_EQ(cancel.state, kButtonEnabled);
  EXPECT_FALSE(cancel.hoverLatch);
  EXPECT_EQ(shown(editor().cancel3PIC), "cancel1_e.bmp");
}

TEST_F(PictureButtons, AMessageShowsBothButtonsEnabledWhateverTheLastOneLeft) {
  // The first question is closed by a hovered Cancel, which leaves that record in hover. When the
  // next message is shown, both buttons display their enabled pictures, and both state and
  // savedState of each are 1.
  start();
  const ButtonFamily& buttons = app().form6Buttons;
  platform().onModal("Form6", [this](ui::Form& f) {
    platform().mouseMove(headless::FindControl(f, "MsgCancelPIC"), 5, 5);
    platform().click(headless::FindControl(f, "MsgCancelPIC"));
  });
  std::optional<bool> answer;
  ASSERT_TRUE(platform().runEvent([&] { answer = ShowMessage(app(), MessageKind::Question, 8); }));
  EXPECT_EQ(answer, false);
  EXPECT_EQ(buttons[form6_buttons::MsgCancel].state, kButtonHover);

  std::vector<std::string> seen;
  std::vector<short> states;
  platform().onModal("Form6", [&](ui::Form& f) {
    for (const char* name : {"MsgCancelPIC", "MsgOKPIC"}) {
      seen.push_back(shown(headless::FindControl<ui::PictureBox>(f, name)));
    }
    // The order is Cancel state, Cancel saved, OK state, OK saved, matching the four 1s checked
    // below.
    for (std::size_t i : {form6_buttons::MsgCancel, form6_buttons::MsgOK}) {
      states.push_back(buttons[i].state);
      states.push_back(buttons[i].savedState);
    }
    platform().click(headless::FindControl(f, "MsgOKPIC"));
  });
  ASSERT_TRUE(platform().runEvent([&] { answer = ShowMessage(app(), MessageKind::Question, 8); }));
  EXPECT_EQ(answer, true);
  EXPECT_EQ(seen, (std::vector<std::string>{"cancel1_e.bmp", "popok_e.bmp"}));
  EXPECT_EQ(states, (std::vector<short>{1, 1, 1, 1}));
}

// --- Buttons without a disabled picture.

struct NoDisabledPictureCase {
  ButtonCase button;
  // Whether the pointer was over the button, showing hover, when it was disabled.
  bool hoveredFirst;
};

std::ostream& operator<<(std::ostream& out, const NoDisabledPictureCase& c) {
  return out << c.button << (c.hoveredFirst ? " hovered" : "");
}

class NoDisabledPicture : public PictureButtons, public ::testing::WithParamInterface<NoDisabledPictureCase> {};

TEST_P(NoDisabledPicture, KeepsWhatItShowsInStateZero) {
  // SetButtonState to disabled on selpic or selclip must not change the picture. Later background
  // and button moves keep the state, the shown picture and picturePath, and the disabled picture
  // is never read, though the fixture wrote one.
  const NoDisabledPictureCase c = GetParam();
  open(Window::Editor);
  if (c.hoveredFirst) move(Window::Editor, c.button.control);
  const std::string before = shown(Window::Editor, c.button.control);
  PictureButtonRecord& r = app().form3Buttons[c.button.button];
  const std::string recorded = r.picturePath;
  SetButtonState(r, kButtonDisabled);

  moveOverBackground(Window::Editor, 2);
  move(Window::Editor, c.button.control, 2);
  moveOverBackground(Window::Editor);

  EXPECT_EQ(r.state, kButtonDisabled);
  EXPECT_EQ(shown(Window::Editor, c.button.control), before);
  EXPECT_EQ(r.picturePath, recorded);
  EXPECT_EQ(reads(std::string(c.button.base) + "_d.bmp"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    SelpicAndSelclip, NoDisabledPicture,
    ::testing::Values(NoDisabledPictureCase{{Window::Editor, "selpicPIC", f3::selpic, "selpic"}, false},
                      NoDisabledPictureCase{{Window::Editor, "selpicPIC", f3::selpic, "selpic"}, true},
                      NoDisabledPictureCase{{Window::Editor, "selclipPIC", f3::selclip, "selclip"}, false},
                      NoDisabledPictureCase{{Window::Editor, "selclipPIC", f3::selclip, "selclip"}, true}),
    CaseName());

// --- States the rule does not know.

class UnknownState : public PictureButtons, public ::testing::WithParamInterface<short> {};

TEST_P(UnknownState, LoadsNothing) {
  // help1 is forced into a state outside 0 to 2, and then background moves and a move onto cancel1
  // are made. help1 keeps its state, path and enabled picture, and the only picture read is
  // cancel1's hover file.
  open(Window::Main);
  PictureButtonRecord& help = app().form1Buttons[f1::help1];
  const std::string recorded = help.picturePath;
  SetButtonState(help, GetParam());
  platform().clearRecords();

  moveOverBackground(Window::Main, 3);
  move(Window::Main, "cancel1PIC");  // help1 is its neighbour, put back to the strange state

  EXPECT_EQ(help.state, GetParam());
  EXPECT_EQ(help.picturePath, recorded);
  EXPECT_EQ(shown(main().help1PIC), "help1_e.bmp");
  EXPECT_EQ(pictureReads(), std::vector<std::string>{"cancel1_s.bmp"});
}

// Includes the short extremes -32768 and 32767 as well as just past each end.
INSTANTIATE_TEST_SUITE_P(OutsideZeroToTwo, UnknownState, ::testing::Values(3, -1, 100, -32768, 32767), CaseName());

// --- Pictures that cannot be read.

enum class Damage { Missing, NotAPicture, Truncated, Empty, AFolder };

// Indexed by enumerator value, so the names must stay in the same order as Damage.
std::ostream& operator<<(std::ostream& out, Damage d) {
  constexpr const char* kNames[] = {"Missing", "NotAPicture", "Truncated", "Empty", "AFolder"};
  return out << kNames[static_cast<int>(d)];
}

struct DamageCase {
  Damage damage;
  const char* suffix;
};

std::ostream& operator<<(std::ostream& out, const DamageCase& c) { return out << c.damage << c.suffix; }

class DamagedPicture : public PictureButtons, public ::testing::WithParamInterface<DamageCase> {
 protected:
  // The good bytes are read first, so Truncated can keep their first 30 bytes. AFolder deletes the
  // file and puts a folder of the same name in its place.
  void damage(Damage d, const std::string& name) {
    const std::string path = kImages + name;
    const std::string good = text(path);
    switch (d) {
      case Damage::Missing: ASSERT_TRUE(platform().deleteFile(path)); break;
      case Damage::NotAPicture: put(path, "this is no bitmap at all"); break;
      case Damage::Truncated: put(path, good.substr(0, 30)); break;
      case Damage::Empty: put(path, ""); break;
      case Damage::AFolder:
        ASSERT_TRUE(platform().deleteFile(path));
        ASSERT_TRUE(platform().files().makeFolder(path));
        break;
    }
  }
};

TEST_P(DamagedPicture, NeverEndsTheProgramAndTheStatesGoOn) {
  // Damage is applied before the program opens, so start-up painting also meets the bad file.
  const auto [kind, suffix] = GetParam();
  const std::string damaged = std::string("help1") + suffix + ".bmp";
  damage(kind, damaged);
  open(Window::Main);
  const PictureButtonRecord& help = app().form1Buttons[f1::help1];
  platform().clearRecords();

  // Two rounds of hover, neighbour and background must move the state through hover and back to
  // enabled every time, whichever file is damaged, and must not end the program.
  for (int round = 0; round < 2; ++round) {
    move(Window::Main, "help1PIC", 5);
    EXPECT_EQ(help.state, kButtonHover);
    EXPECT_EQ(help.savedState, kButtonEnabled);
    move(Window::Main, "cancel1PIC");
    EXPECT_EQ(help.state, kButtonEnabled);
    moveOverBackground(Window::Main, 3);
    EXPECT_EQ(help.state, kButtonEnabled);
    EXPECT_FALSE(help.hoverLatch);
  }
  EXPECT_FALSE(platform().ended());
  EXPECT_EQ(FileName(help.picturePath), "help1_e.bmp");
  // Once per change of state, whichever of the two is damaged.
  EXPECT_EQ(reads("help1_e.bmp"), 2);
  EXPECT_EQ(reads("help1_s.bmp"), 2);

  platform().clearRecords();
  move(Window::Main, "help1PIC");
  // When the hover picture is damaged the enabled picture stays on the box, and when the enabled
  // one is damaged the hover picture shows. The click still opens help and plays one sound.
  EXPECT_EQ(shown(main().help1PIC), std::string(suffix) == "_s" ? "help1_e.bmp" : "help1_s.bmp")
      << "a picture that cannot be read leaves the last one shown";
  ASSERT_TRUE(platform().click(main().help1PIC));
  EXPECT_EQ(platform().records().helpTargets, std::vector<std::string>{"C:\\Aerolume\\aerolume.chm"});
  EXPECT_EQ(platform().records().sounds.size(), 1u);
}

// Five kinds of damage times the two suffixes gives ten cases.
std::vector<DamageCase> EveryDamageOfBothPictures() {
  std::vector<DamageCase> cases;
  for (Damage d : {Damage::Missing, Damage::NotAPicture, Damage::Truncated, Damage::Empty, Damage::AFolder}) {
    for (const char* suffix : {"_s", "_e"}) cases.push_back({d, suffix});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedPicture, ::testing::ValuesIn(EveryDamageOfBothPictures()), CaseName());

}  // namespace
}  // namespace alm::common
