// A scenario file, or a part of one, too large for the memory there is: each reader reacts as its
// own rule says (message 6, or a beep when flying) and loses nothing.
#include <gtest/gtest.h>

#include <functional>

#include "common/message_window.h"
#include "gfx/bmp_writer.h"
#include "scenarios/main_window.h"
#include "scenarios/scenario_editor.h"
#include "scenarios/scenario_format.h"
#include "support/program_fixture.h"

namespace alm::scenarios {
namespace {

constexpr char kOutOfMemoryText[] = "Aerolume 2000 was unable to allocate memory.";
constexpr char kScenario[] = "C:\\Aerolume\\Scenarios\\Trip.scn";

std::string ScenarioBytes() {
  const std::string description = "Trip desc", flight = "[PLANE]\r\nAIRCRAFT=Cessna Skylane 182S\r\n", weather = "wx";
  const auto bmp = gfx::EncodeBmp24(gfx::Bitmap(4, 3, {9, 9, 9, 255}));
  std::string file(kScenarioHeaderSize, '\0');
  WriteHeader(HeaderFor(description.size(), flight.size(), weather.size()),
              std::span(reinterpret_cast<std::uint8_t*>(file.data()), kScenarioHeaderSize));
  return file + description + flight + weather + std::string(bmp.begin(), bmp.end());
}

class OutOfMemory : public testing::ProgramFixture {
 protected:
  void SetUp() override {
    installSimulator();
    pointSettingsAtSimulator();
    put("C:\\FS2000\\Pilots\\Trip.FLT", "the user's own Trip flight");
    put("C:\\FS2000\\Pilots\\Hop.FLT", "hop");
    put("C:\\FS2000\\Pilots\\Calm.WX", "calm");
    put(kScenario, ScenarioBytes());
    ASSERT_TRUE(runMain());
  }
  // The user reads the next message and presses OK.
  void answerNextMessage() {
    platform().onModal("Form6", [this](ui::Form& f) {
      messages_.push_back(static_cast<common::Form6&>(f).Label1.caption());
      platform().click(headless::FindControl(f, "MsgOKPIC"));
    });
  }
  Form1& main() { return app().form1(); }
  Form3& editor() { return app().form3(); }
  void runOutOfMemoryReading(const std::string& ending) {
    platform().readOutOfMemory = [ending](const std::string& path) { return path.ends_with(ending); };
  }
  bool toldOutOfMemory() const {
    return messages_.size() == 1 && messages_[0].starts_with(kOutOfMemoryText);
  }

  std::vector<std::string> messages_;
};

TEST_F(OutOfMemory, EachReaderReactsByItsRuleAndLosesNothing) {
  struct Case {
    const char* name;
    std::function<void()> steps;
    bool message;  // message 6; else a beep
  };
  const Case cases[] = {
      {"the preview of a clicked scenario", [this] { runOutOfMemoryReading("Trip.scn"); platform().click(main().scnLIST, 0); },
       true},
      {"Modify",
       [this] {
         platform().click(main().scnLIST, 0);
         runOutOfMemoryReading("Trip.SCN");
         platform().click(main().modscnPIC);
         EXPECT_FALSE(app().form3Loaded() && editor().isVisible()) << "no editor opens";
       },
       true},
      {"flying the scenario",
       [this] {
         platform().click(main().scnLIST, 0);
         runOutOfMemoryReading("Trip.scn");
         platform().click(main().flyPIC);
         EXPECT_FALSE(exists("C:\\FS2000\\Pilots\\Aerolume.FLT"));
       },
       false},
      {"saving a new scenario whose flight cannot be read into memory",
       [this] {
         platform().click(main().newscnPIC);
         editor().Text2.setText("Fresh");
         editor().Text1.setText("Fresh desc");
         editor().Label1.setCaption("Hop.FLT");
         editor().Label2.setCaption("Calm.WX");
         runOutOfMemoryReading("Hop.FLT");
         platform().answerMessageBox(platform::MessageBoxAnswer::Ok);
         platform().click(editor().ok3PIC);
         EXPECT_TRUE(editor().isVisible()) << "the editor keeps the user's work";
         EXPECT_FALSE(exists("C:\\Aerolume\\Scenarios\\Fresh.scn"));
         platform().click(editor().cancel3PIC);
       },
       true},
  };
  const std::string scenario = text(kScenario);
  for (const Case& c : cases) {
    messages_.clear();
    platform().clearRecords();
    if (c.message) answerNextMessage();
    c.steps();
    platform().readOutOfMemory = nullptr;
    EXPECT_EQ(toldOutOfMemory(), c.message) << c.name;
    EXPECT_EQ(platform().records().beeps, c.message ? 0 : 1) << c.name;
    EXPECT_EQ(text(kScenario), scenario) << c.name;
    EXPECT_EQ(text("C:\\FS2000\\Pilots\\Trip.FLT"), "the user's own Trip flight") << c.name;
    EXPECT_FALSE(platform().ended()) << c.name;
  }
}

}  // namespace
}  // namespace alm::scenarios
