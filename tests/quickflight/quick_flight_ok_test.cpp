// The quick-flight OK: the question without a weather file, the saved section, the flight and
// weather handed over in each case of the hand-over, and the window hidden behind it.
#include "quickflight/window/quick_flight_buttons.h"
#include "quickflight/window/quick_flight_ok.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/picture_buttons.h"
#include "common/text_rules.h"
#include "quickflight/base/flight_file_format.h"
#include "quickflight/base/flight_writer.h"
#include "quickflight/base/navigation.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_settings.h"
#include "scenarios/main_window.h"
#include "simulator/settings_window.h"
#include "support/quick_flight_fixture.h"
#include "support/quick_flight_start_builder.h"

namespace alm::quickflight {
namespace {

namespace b = quickflight::alm4_buttons;

// The flight and weather files the OK writes into the simulator's Pilots folder; the tests read
// them back after a click to see whether the hand-over prepared them.
constexpr char kFlight[] = "C:\\FS2000\\Pilots\\Aerolume.FLT";
constexpr char kWeather[] = "C:\\FS2000\\Pilots\\Aerolume.WX";
// prepareData puts the template and the default weather under the program's Data folder before
// each test, so the writer and the no-weather path have a source.
constexpr char kTemplate[] = "C:\\Aerolume\\Data\\Default.flt";
constexpr char kDefaultWeather[] = "C:\\Aerolume\\Data\\Default.WX";
// The file that chooseWeather("Calm.WX") resolves to, as the weather tests show; its text differs
// from the default so a test can tell which one was copied to kWeather.
constexpr char kCalmWeather[] = "C:\\FS2000\\Pilots\\Calm.WX";
// ThePathsThroughTheOk expects this as the first recorded sound whenever the OK picture is
// enabled, and no sound when it is disabled.
constexpr char kClickSound[] = "C:\\Aerolume\\Data\\click.wav";

constexpr char kTemplateText[] = "[Main]\r\nTitle=Template\r\n[Plane]\r\nAircraft=Cessna Skylane 182S\r\n";
constexpr char kDefaultWeatherText[] = "fair weather";
constexpr char kCalmWeatherText[] = "calm weather";
// The caption of Form6 when no weather file is chosen; answerMessage keeps Label1's caption so it
// can be compared with this.
constexpr char kNoWeatherQuestion[] =
    "There is no weather file selected for this Quick Flight. You can select weather in the main screen. Do you "
    "wish to continue?";
// Expected only on the Select path, where the simulator was already running when the program
// started.
constexpr char kSelectMessage[] =
    "Aerolume 2000 is unable to automatically start your flight.  Please select the Aerolume Flight from your "
    "Flight Simulator 2000 Select Flight menu.";

// Picks which picture answerMessage clicks on Form6: MsgOKPIC or MsgCancelPIC.
enum class Answer { Ok, Cancel };

// A program whose quick flight is ready for OK: Kennedy set, runway 04R chosen, a start position
// south-west of the field, the instruments set and a station picked on the map, as the window's
// other procedures leave them.
class QuickFlightOkTest : public testing::QuickFlightFixture {
 protected:
  // Runs before the program starts: the Pilots folder must exist for the flight and weather
  // writes, and the three source files must be there to be copied.
  void prepareData() override {
    ASSERT_TRUE(platform().files().makeFolder("C:\\FS2000\\Pilots"));
    put(kTemplate, kTemplateText);
    put(kDefaultWeather, kDefaultWeatherText);
    put(kCalmWeather, kCalmWeatherText);
  }

  // Opens the window and fills the context directly rather than through the map and runway
  // procedures; the lists are enabled so choose() can pick entries, and the OK picture is set
  // enabled so the click is acted on.
  void makeReady() {
    open();
    QuickFlightContext& p = program();
    // Runway position 1 of 8; the ATIS frequency 128.725 appears rounded as 128.73 in Comm1Active
    // when the ATIS option is on.
    p.airport = {.airportElevation = 13, .airportLat = 40.6398f, .airportLon = -73.7789f, .airportIcao = "KJFK",
                 .airportAtisFreq = 128.725f, .airportRunwayPos = 1, .airportRunwayCount = 8, .airportIsSet = true};
    // A variation of 347 shifts the heading written to the flight: 220 + 347 - 360 = 207, while
    // the saved section keeps 220.
    p.runway = {.selectedRunway = "04R  ", .ilsFreq = 109.5f, .ilsCourse = 43.0f, .runwayMagVariation = 347.0f};
    p.navigation.mapMagVariation = 347.0;
    // The decimal and the degree-minute-second forms describe the same point (40.5 = 40 deg 30',
    // -73.9 = W 73 deg 54'); the flight's Plane latitude and longitude come out as N040* 30'
    // 00.0000" and W073* 54' 00.0000".
    p.pick = {.startLat = 40.5f, .startLon = -73.9f, .startLatHemisphere = "N", .startLatDeg = 40, .startLatMin = 30,
              .startLatSec = 0, .startLonHemisphere = "W", .startLonDeg = 73, .startLonMin = 54, .startLonSec = 0};
    // The station's 115.9 becomes Nav2Active 115.90, and its position with the start position
    // gives the VOR course through MagBearing.
    p.mapVors.selectedVor = {.ident = "JFK", .name = "KENNEDY", .frequency = 115.9f, .latitude = 40.6329f,
                             .longitude = -73.7714f};
    // These become Altitude=03000, Airspeed=00120 and Heading=220 in the saved section.
    p.altitudeBar.quickFlightAltitude = 3000;
    p.airspeedDial.quickFlightAirspeed = 120;
    p.compass.quickFlightHeading = 220;
    window().acftLABEL.setCaption("Boeing 737-400");
    for (ui::ComboBox* list : {&window().acftCOMBO, &window().timeCOMBO, &window().seasonCOMBO}) list->setEnabled(true);
    common::SetButtonState(p.alm4Buttons[b::Ok], common::kButtonEnabled);
  }

  // Sets the weather chosen on the main screen by name and refreshes the files Form1 shows.
  void chooseWeather(const std::string& name) {
    program().mainWindow.chosenWeather = name;
    program().form1().showChosenFiles();
  }

  // The message window's next showing is answered; its text is kept.
  void answerMessage(Answer answer) {
    // When Form6 is next shown modally, Label1's caption is appended to messages before the chosen
    // picture is clicked to close it.
    platform().onModal("Form6", [this, answer](ui::Form& f) {
      messages.push_back(headless::FindControl<ui::Label>(f, "Label1").caption());
      platform().click(headless::FindControl(f, answer == Answer::Ok ? "MsgOKPIC" : "MsgCancelPIC"));
    });
  }

  // The path test asserts this true even in its "OK disabled" row, so what the OK did has to be
  // judged from the records, the files and the window state.
  bool clickOk() { return click(window().OkPIC); }
  // Platform message boxes are recorded apart from Form6 showings; the file error of an unwritten
  // flight arrives here.
  const std::vector<headless::MessageBoxShown>& boxes() { return platform().records().messageBoxes; }
  // The window is hidden once the OK hands over, so a shown window means the OK stopped short.
  bool windowShown() { return platform().isShown(window()); }
  // An empty result means the key is absent, which the path test reads as the section not having
  // been saved.
  std::string saved(const std::string& key) { return ini(testing::kSettingsFile, kQuickFlightSection, key); }
  std::string flightValue(const std::string& section, const std::string& key) { return ini(kFlight, section, key); }

  // Form6 captions in the order they were shown.
  std::vector<std::string> messages;
};

// --- The paths through the OK.

enum class Simulator { Absent, StartedHere, RunningAtStart, StartedByTheUser };

// One row per way through the OK: what is set up before the click and what the click must leave
// behind.
struct PathCase {
  const char* name;
  bool okEnabled;
  bool weatherChosen;
  std::optional<Answer> question;  // the answer to the question, when it is asked
  Simulator simulator;
  bool saved;
  bool prepared;
  // How many times the simulator executable was launched.
  std::size_t starts;
  const char* keys;  // sent to the simulator, "" for none
  bool selectMessage;
  bool windowStays;
};

// Each row restarts the program and deletes the settings, flight and weather files, so one row's
// results cannot make the next row pass.
TEST_F(QuickFlightOkTest, ThePathsThroughTheOk) {
  const PathCase cases[] = {
      {"OK disabled", false, false, std::nullopt, Simulator::Absent, false, false, 0, "", false, true},
      {"no weather, Cancel", true, false, Answer::Cancel, Simulator::Absent, false, false, 0, "", false, true},
      {"Start", true, true, std::nullopt, Simulator::Absent, true, true, 1, "", false, false},
      {"Reload", true, true, std::nullopt, Simulator::StartedHere, true, true, 0, "^;", false, false},
      {"Select", true, true, std::nullopt, Simulator::RunningAtStart, true, true, 0, "%ff", true, false},
      {"None", true, true, std::nullopt, Simulator::StartedByTheUser, true, false, 0, "", false, false},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    platform().deleteFile(testing::kSettingsFile);
    platform().deleteFile(kFlight);
    platform().deleteFile(kWeather);
    makeReady();
    // Disabling after makeReady overrides the enabled state it sets.
    if (!c.okEnabled) common::SetButtonState(program().alm4Buttons[b::Ok], common::kButtonDisabled);
    if (c.weatherChosen) chooseWeather("Calm.WX");
    // 0 means no simulator window was added, so nothing has to be removed at the end of the row.
    platform::WindowHandle sim = 0;
    if (c.simulator != Simulator::Absent) {
      // The foreign window stands for a running simulator; the two flags below then choose between
      // Reload, Select and None.
      sim = platform().addForeignWindow("FS98MAIN");
      // StartedHere expects the keys ^; and RunningAtStart expects %ff plus the select message;
      // with neither flag (StartedByTheUser) no files are prepared and no keys are sent.
      program().handOver.simStartedHere = c.simulator == Simulator::StartedHere;
      program().startup.simRunningAtStart = c.simulator == Simulator::RunningAtStart;
      // The select message appears during the click, so its answer has to be registered
      // beforehand.
      if (c.selectMessage) answerMessage(Answer::Ok);
    }
    if (c.question) answerMessage(*c.question);
    // Clearing after the setup leaves only what the click itself records.
    messages.clear();
    platform().clearRecords();

    ASSERT_TRUE(clickOk());

    const std::vector<std::string>& sounds = platform().records().sounds;
    // When the OK is enabled the click sound must come before any other sound; when it is disabled
    // there must be no sound at all.
    EXPECT_EQ(!sounds.empty() && sounds.front() == kClickSound, c.okEnabled) << "the click comes first";
    std::vector<std::string> expectedMessages;
    if (c.question) expectedMessages.push_back(kNoWeatherQuestion);
    if (c.selectMessage) expectedMessages.push_back(kSelectMessage);
    EXPECT_EQ(messages, expectedMessages);
    // In every accepted row, None included, the section is saved even where no files are written.
    EXPECT_EQ(saved("Time") != "", c.saved);
    EXPECT_EQ(exists(kFlight), c.prepared);
    EXPECT_EQ(exists(kWeather), c.prepared);
    EXPECT_EQ(platform().records().shellOpens.size(), c.starts);
    std::string keys;
    for (const headless::SentKeys& k : platform().records().keys) keys += k.keys;
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(windowShown(), c.windowStays);
    // After a launch the program has to note that it started the simulator, and that flag leads a
    // later OK down the Reload path.
    if (c.starts > 0) {
      EXPECT_EQ(platform().records().shellOpens[0].file, "C:\\FS2000\\fs2000.exe");
      EXPECT_TRUE(program().handOver.simStartedHere);
    }
    // Removing the window keeps the next row's simulator state its own.
    if (sim != 0) platform().removeForeignWindow(sim);
  }
}

// --- The weather.

TEST_F(QuickFlightOkTest, WithoutAWeatherFileAndOkTheDefaultWeatherIsFlown) {
  makeReady();
  // No weather is chosen, so the question is asked; answering OK goes on with the default weather.
  answerMessage(Answer::Ok);
  ASSERT_TRUE(clickOk());
  EXPECT_EQ(messages, std::vector<std::string>{kNoWeatherQuestion});
  EXPECT_EQ(text(kWeather), kDefaultWeatherText);
  // With no time chosen the section holds Mid-day.
  EXPECT_EQ(saved("Time"), "Mid-day");
  EXPECT_FALSE(windowShown());
}

TEST_F(QuickFlightOkTest, AChosenWeatherFileIsFlownWithoutAQuestion) {
  makeReady();
  chooseWeather("Calm.WX");
  ASSERT_TRUE(clickOk());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(text(kWeather), kCalmWeatherText);
  // The chosen weather is copied, not moved.
  EXPECT_EQ(text(kCalmWeather), kCalmWeatherText) << "the chosen file itself stays";
}

// A label enabled with one of the two names that mean no file still flies the default weather.
TEST_F(QuickFlightOkTest, TheLabelsNamesForNoFileFlyTheDefaultWeather) {
  for (const char* caption : {".WX", "Select a weather file"}) {
    SCOPED_TRACE(caption);
    restart();
    // Deleting the weather first keeps a copy from an earlier pass from passing for the default.
    platform().deleteFile(kWeather);
    makeReady();
    chooseWeather(caption);
    ASSERT_TRUE(clickOk());
    EXPECT_EQ(text(kWeather), kDefaultWeatherText);
  }
}

// --- What is saved.

TEST_F(QuickFlightOkTest, TheSectionIsSavedInItsOrderAndFormats) {
  makeReady();
  ASSERT_TRUE(choose(window().timeCOMBO, "Dusk"));
  ASSERT_TRUE(choose(window().seasonCOMBO, "Winter"));
  ASSERT_TRUE(choose(window().acftCOMBO, "Hvy Aircraft"));
  // A one-digit heading shows the padding: 5 is saved as 005.
  program().compass.quickFlightHeading = 5;
  chooseWeather("Calm.WX");
  ASSERT_TRUE(clickOk());
  const std::string settings = text(testing::kSettingsFile);
  // The keys come in this order with CRLF line ends; altitude and airspeed are padded to five
  // digits and the heading to three.
  EXPECT_NE(settings.find("[QUICK FLT]\r\nTime=Dusk\r\nSeason=Winter\r\nAircraftType=Hvy Aircraft\r\n"
                          "AircraftName=Boeing 737-400\r\nAltitude=03000\r\nHeading=005\r\nAirspeed=00120\r\n"),
            std::string::npos)
      << settings;
  // Writing the section leaves the file's other sections as they were.
  EXPECT_EQ(ini(testing::kSettingsFile, "MAIN", "FltSimPath"), testing::kSimFolder) << "the rest of the file stays";
  // savedQuickFlight holds what was read when this run started, before any section had been saved,
  // so the OK does not update it.
  EXPECT_EQ(program().savedQuickFlight.heading, "") << "the saved values of this run's start are kept";
}

// The flight file gets the heading shifted by the runway's variation; the section keeps the user's.
TEST_F(QuickFlightOkTest, ASecondOkSavesTheHeadingAsTheUserSetIt) {
  makeReady();
  chooseWeather("Calm.WX");
  ASSERT_TRUE(clickOk());
  const std::string firstFlight = text(kFlight);
  // The main window's quick-flight picture shows the window again for a second OK with the same
  // choices.
  platform().click(program().form1().quickfltPIC);
  ASSERT_TRUE(clickOk());
  // If the first OK had shifted the stored heading, the second would save 207 and write 194 (207 +
  // 347 - 360).
  EXPECT_EQ(saved("Heading"), "220");
  EXPECT_EQ(flightValue("AutoPilot", "HeadingValue"), "207");
  EXPECT_EQ(text(kFlight), firstFlight);
}

TEST_F(QuickFlightOkTest, ACommaInTheAircraftTitleIsSavedAsAFullStop) {
  makeReady();
  window().acftLABEL.setCaption("Cessna 172, Floats");
  chooseWeather("Calm.WX");
  ASSERT_TRUE(clickOk());
  // The comma becomes a full stop in both the saved section and the flight file.
  EXPECT_EQ(saved("AircraftName"), "Cessna 172. Floats");
  EXPECT_EQ(flightValue("Plane", "Aircraft"), "Cessna 172. Floats");
  EXPECT_EQ(window().acftLABEL.caption(), "Cessna 172, Floats") << "the window shows the title as it is";
}

TEST_F(QuickFlightOkTest, TheNextStartTakesTheSavedChoices) {
  makeReady();
  ASSERT_TRUE(choose(window().timeCOMBO, "Night"));
  ASSERT_TRUE(choose(window().seasonCOMBO, "Spring"));
  chooseWeather("Calm.WX");
  ASSERT_TRUE(clickOk());
  restart();
  open();
  const SavedQuickFlight& s = program().savedQuickFlight;
  EXPECT_EQ(s.time, "Night");
  EXPECT_EQ(s.season, "Spring");
  EXPECT_EQ(s.aircraftType, "Lt Aircraft");
  EXPECT_EQ(s.aircraftName, "Boeing 737-400");
  EXPECT_EQ(s.altitude, "03000");
  EXPECT_EQ(s.heading, "220");
  EXPECT_EQ(s.airspeed, "00120");
  EXPECT_EQ(window().timeCOMBO.text(), "Night");
  EXPECT_EQ(window().seasonCOMBO.text(), "Spring");
  EXPECT_EQ(window().acftLABEL.caption(), "Boeing 737-400");
}

// --- The flight.

TEST_F(QuickFlightOkTest, TheFlightHoldsTheQuickFlightsChoices) {
  makeReady();
  // With the ATIS option set, Comm1Active gets the airport's ATIS frequency.
  program().form5().CheckBox1.setValue(1);
  ASSERT_TRUE(choose(window().timeCOMBO, "Night"));
  chooseWeather("Calm.WX");
  // 999 can be no real bearing, so an unchanged value would show the course was not computed
  // again.
  program().pick.vorCourse = 999;
  ASSERT_TRUE(clickOk());
  // The magnetic bearing from the start position to the station, using the map variation of 347.
  const double course = MagBearing(40.5f, -73.9f, 40.6329f, -73.7714f, 347.0);
  EXPECT_DOUBLE_EQ(program().pick.vorCourse, course) << "computed again from the start position";
  EXPECT_EQ(program().quickFlight.quickFlightAircraft, "Boeing 737-400");
  // The program's own spelling of the path differs in case from kFlight.
  EXPECT_EQ(program().currentFile, "C:\\FS2000\\PILOTS\\Aerolume.flt");
  EXPECT_EQ(flightValue("Main", "Title"), "Aerolume");
  // The tower position is the airport's: 40.6398 gives 0.6398 x 60 = 38.388', and 0.388 x 60 =
  // 23.28", printed as 23.2837 from the float.
  EXPECT_EQ(flightValue("Tower", "Latitude"), "N040* 38' 23.2837\"");
  EXPECT_EQ(flightValue("Tower", "Longitude"), "W073* 46' 44.0405\"");
  // The field elevation of 13, signed and padded.
  EXPECT_EQ(flightValue("Tower", "Altitude"), "+000013.00");
  EXPECT_EQ(flightValue("Avionics", "Comm1Active"), "128.73");
  EXPECT_EQ(flightValue("Avionics", "Nav1Active"), "109.50");
  EXPECT_EQ(flightValue("Avionics", "Nav2Active"), "115.90");
  // The ILS course 43, padded to three digits.
  EXPECT_EQ(flightValue("Avionics", "OBS1"), "043");
  // The course computed above, padded the same way as OBS1.
  EXPECT_EQ(flightValue("Avionics", "OBS2"), FormatZeros(course, "000"));
  EXPECT_EQ(flightValue("Plane", "Aircraft"), "Boeing 737-400");
  EXPECT_EQ(flightValue("Plane", "Latitude"), "N040* 30' 00.0000\"");
  EXPECT_EQ(flightValue("Plane", "Longitude"), "W073* 54' 00.0000\"");
  EXPECT_EQ(flightValue("Plane", "Altitude"), "+003000.00");
  // 220 shifted by the runway variation: 220 + 347 - 360 = 207.
  EXPECT_EQ(flightValue("Plane", "Heading"), "207.000000");
  EXPECT_EQ(flightValue("AutoPilot", "AirSpeedValue"), "00120");
  // Night gives hour 00; with no season chosen the flight holds Summer.
  EXPECT_EQ(flightValue("DateTimeSeason", "Hours"), "00");
  EXPECT_EQ(flightValue("DateTimeSeason", "Season"), "Summer");
  EXPECT_EQ(program().compass.quickFlightHeading, 220) << "the user's heading is not shifted in place";
}

// The OK hands the writer every choice as the window and its procedures left it: its flight is the
// one the writer makes of the same choices.
TEST_F(QuickFlightOkTest, TheFlightIsTheWritersFlightOfTheChoices) {
  makeReady();
  program().form5().CheckBox1.setValue(1);
  ASSERT_TRUE(choose(window().timeCOMBO, "Dusk"));
  ASSERT_TRUE(choose(window().seasonCOMBO, "Winter"));
  chooseWeather("Calm.WX");
  ASSERT_TRUE(clickOk());
  ASSERT_TRUE(exists(kFlight));
  const std::string flight = text(kFlight);
  // The builder restates every choice that makeReady and this test made, so a difference in any
  // one argument would change the file and fail the comparison.
  const QuickFlightStart choices = testing::StartBuilder()
      .airport(40.6398f, -73.7789f, 13, 128.725f).atis(true)
      .runway(109.5f, 43.0f, 347.0f).station(115.9f, MagBearing(40.5f, -73.9f, 40.6329f, -73.7714f, 347.0))
      .instruments(220, 3000, 120).aircraft("Boeing 737-400")
      .position({"N", 40, 30, 0}, {"W", 73, 54, 0}).dateTime("Winter", "Dusk");
  std::string written;
  // Writing again over the same path: an unchanged file means the OK gave the writer exactly these
  // choices.
  ASSERT_TRUE(WriteQuickFlightFile(platform(), choices, testing::kProgramFolder, testing::kSimFolder, written));
  EXPECT_EQ(text(kFlight), flight);
}

TEST_F(QuickFlightOkTest, WithoutTheAtisOptionTheFirstRadioStaysEmpty) {
  makeReady();
  program().form5().CheckBox1.setValue(0);
  chooseWeather("Calm.WX");
  ASSERT_TRUE(clickOk());
  // With the option off the first radio is written as zero.
  EXPECT_EQ(flightValue("Avionics", "Comm1Active"), "000.00");
}

// --- A flight that cannot be written is not handed over.

constexpr char kFileError[] =
    "There was an error processing your last command. Most likely files are missing, or have been moved, or files "
    "in the FS2000\\Textures folder are set with the Read Only attribute to them. All files in this folder should "
    "be Archive. Please check your documentation for additional help.";

// ReadOnly refuses only the flight file; FullDisk refuses any write in the Pilots folder.
enum class Refusal { ReadOnly, FullDisk };

struct UnwrittenCase {
  const char* name;
  Refusal refusal;
  Simulator simulator;
};

// The previous flight and weather stay byte for byte, the simulator gets neither a start nor keys,
// the user is told, and the window stays open with the choices to try again.
TEST_F(QuickFlightOkTest, AFlightThatCannotBeWrittenIsNotHandedOver) {
  constexpr char kOldFlight[] = "[Main]\r\nTitle=Yesterday\r\n";
  constexpr char kOldWeather[] = "yesterday's weather";
  const UnwrittenCase cases[] = {
      {"read-only, no simulator", Refusal::ReadOnly, Simulator::Absent},
      {"full disk, no simulator", Refusal::FullDisk, Simulator::Absent},
      {"read-only, the simulator started here", Refusal::ReadOnly, Simulator::StartedHere},
      {"full disk, the simulator running at start", Refusal::FullDisk, Simulator::RunningAtStart},
  };
  for (const UnwrittenCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    makeReady();
    chooseWeather("Calm.WX");
    // An earlier pass may have left the flight read-only, and it must be writable again before put
    // can replace it.
    if (exists(kFlight)) {
      ASSERT_TRUE(platform().files().setReadOnly(kFlight, false));
    }
    put(kFlight, kOldFlight);
    put(kWeather, kOldWeather);
    if (c.refusal == Refusal::ReadOnly) {
      ASSERT_TRUE(platform().files().setReadOnly(kFlight, true));
    }
    // The full disk takes nothing in the Pilots folder.
    if (c.refusal == Refusal::FullDisk) {
      // Returning true makes the platform refuse the write; comparing in lower case catches any
      // spelling of the folder.
      platform().refuseWrite = [](const std::string& path) {
        return common::ToLower(path).starts_with("c:\\fs2000\\pilots\\");
      };
    }
    platform::WindowHandle sim = 0;
    if (c.simulator != Simulator::Absent) {
      sim = platform().addForeignWindow("FS98MAIN");
      program().handOver.simStartedHere = c.simulator == Simulator::StartedHere;
      program().startup.simRunningAtStart = c.simulator == Simulator::RunningAtStart;
    }
    platform().clearRecords();
    // The error box is answered ahead of the click, since it appears during it.
    platform().answerMessageBox(platform::MessageBoxAnswer::Ok);

    ASSERT_TRUE(clickOk());
    // Reset straight after the click so later writes, including the next pass's setup, are not
    // refused.
    platform().refuseWrite = nullptr;

    EXPECT_EQ(text(kFlight), kOldFlight);
    EXPECT_EQ(text(kWeather), kOldWeather);
    EXPECT_TRUE(platform().records().shellOpens.empty());
    EXPECT_TRUE(platform().records().keys.empty());
    EXPECT_TRUE(messages.empty()) << "no message (0,2) for a flight that is not there";
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, kFileError);
    EXPECT_TRUE(windowShown());
    // The settings file lies outside Pilots, so the section is saved even when the flight is
    // refused.
    EXPECT_EQ(saved("Time"), "Mid-day") << "the choices are still saved";
    // A name containing '~' would be a work file left by an abandoned write, and none may remain.
    for (const auto& entry : platform().listFolder("C:\\FS2000\\Pilots\\*")) {
      EXPECT_EQ(entry.name.find('~'), std::string::npos) << entry.name << " left behind";
    }
    if (sim != 0) platform().removeForeignWindow(sim);
  }
}

// --- Failures of the weather never stop the hand-over.

struct FailureCase {
  const char* name;
  const char* chosenWeather;  // nullptr: none chosen, the question answered OK
  // Files deleted before the click.
  std::vector<std::string> missing;
  // Path prefixes whose writes are refused, so work files whose names begin with the same path are
  // refused too.
  std::vector<std::string> refused;
  const char* weatherAfter;  // nullptr: no weather file
};

// In every row the simulator is still launched once, the window is hidden, and kWeather keeps its
// old contents.
TEST_F(QuickFlightOkTest, AMissingTemplateOrAFailedWeatherStillHandsOver) {
  constexpr char kOldWeather[] = "yesterday's weather";
  const FailureCase cases[] = {
      {"the chosen weather is gone", "Gone.WX", {}, {}, kOldWeather},
      {"the default weather is missing", nullptr, {kDefaultWeather}, {}, kOldWeather},
      {"the weather cannot be replaced", "Calm.WX", {}, {kWeather}, kOldWeather},
      {"no template and no weather template", nullptr, {kTemplate, kDefaultWeather}, {}, kOldWeather},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    makeReady();
    put(kWeather, kOldWeather);
    // With no weather chosen, deleting the default leaves nothing to copy.
    for (const std::string& path : c.missing) platform().deleteFile(path);
    if (c.chosenWeather) {
      chooseWeather(c.chosenWeather);
    } else {
      answerMessage(Answer::Ok);
    }
    // The file and the work files beside it, whatever the spelling the program uses.
    platform().refuseWrite = [&c](const std::string& path) {
      for (const std::string& refused : c.refused) {
        if (common::ToLower(path).starts_with(common::ToLower(refused))) return true;
      }
      return false;
    };
    platform().clearRecords();
    ASSERT_TRUE(clickOk());
    platform().refuseWrite = nullptr;
    // No simulator window was added, so every row takes the Start path and launches exactly once.
    EXPECT_EQ(platform().records().shellOpens.size(), 1u);
    EXPECT_FALSE(windowShown());
    EXPECT_EQ(text(kWeather), c.weatherAfter);
    for (const auto& entry : platform().listFolder("C:\\FS2000\\Pilots\\*")) {
      EXPECT_EQ(entry.name.find('~'), std::string::npos) << entry.name << " left behind";
    }
  }
}

}  // namespace
}  // namespace alm::quickflight
