/*
 * Tests WriteQuickFlightFile, which writes a quick flight's .flt into the simulator's PILOTS
 * folder. It starts from Default.flt in the program's Data folder when there is one, and otherwise
 * writes its keys into the flight already there. The FlightWriter fixture makes both folders, and
 * its write helper passes currentFile, which the writer sets to the flight's path. Value tests
 * read single keys back through value(). Failure tests refuse reads or writes through the headless
 * platform's hooks, then check the old flight, the leftover '~' work files and the writer's
 * answer.
 */
#include "quickflight/base/flight_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/ini_files.h"
#include "quickflight/base/flight_date_time.h"
#include "quickflight/base/flight_file_format.h"
#include "quickflight/base/flight_file_keys.h"
#include "support/headless_fixture.h"
#include "support/quick_flight_start_builder.h"

namespace alm::quickflight {
namespace {

constexpr char kProgramFolder[] = "C:\\Aerolume";
constexpr char kSimFolder[] = "C:\\FS2000";
// The path says PILOTS while the fixture makes Pilots; writes there succeed, so the headless file
// system matches names without regard to case.
constexpr char kFlight[] = "C:\\FS2000\\PILOTS\\Aerolume.flt";
constexpr char kTemplate[] = "C:\\Aerolume\\Data\\Default.flt";
// Dawn and dusk times may be read from these two files beside the program; DateTimeAndPanelLights
// fixes how.
constexpr char kDawnFile[] = "C:\\Aerolume\\dawn.cfg";
constexpr char kDuskFile[] = "C:\\Aerolume\\dusk.cfg";

// Frankfurt, runway 25R, picked a few miles east of the field.
testing::StartBuilder NorthernEasternStart() {
  // The expected file follows from this start: tower altitude 364, AGL 3000 - 364 = 2636, Comm1
  // 118.025f written as 118.03, OBS1 248.6 as 249, and a tower latitude of 50.0333f, whose
  // fraction is 119.8746 seconds, as N050* 01' 59.8746".
  return testing::StartBuilder()
      .airport(50.0333f, 8.5706f, 364, 118.025f).atis(true)
      .runway(110.7f, 248.6f, 1.5f).station(114.2f, 123.456)
      .instruments(250, 3000, 120).aircraft("Boeing 737-400")
      .position({"N", 50, 5, 12}, {"E", 8, 40, 0}).dateTime("Summer", "Mid-day");
}

// Every value of the file in the order of its keys, when nothing was there before it.
constexpr char kNorthernEasternFlight[] =
    "[Main]\r\n"
    "Title=Aerolume\r\n"
    "Description=User Generated Aerolume Quick Flight\r\n"
    "[Tower]\r\n"
    "Latitude=N050* 01' 59.8746\"\r\n"
    "Longitude=E008* 34' 14.1584\"\r\n"
    "Altitude=+000364.00\r\n"
    "[Avionics]\r\n"
    "Comm1Active=118.03\r\n"
    "Nav1Active=110.70\r\n"
    "Nav2Active=114.20\r\n"
    "OBS1=249\r\n"
    "OBS2=123\r\n"
    "[AutoPilot]\r\n"
    "MasterSwitch=True\r\n"
    "HeadingValue=252\r\n"
    "HeadingLock=True\r\n"
    "AltitudeLock=True\r\n"
    "AltitudeValue=03000\r\n"
    "AirSpeedHold=True\r\n"
    "AirSpeedValue=00120\r\n"
    "AutoThrottleArm=True\r\n"
    "[Slew]\r\n"
    "Active=False\r\n"
    "[Plane]\r\n"
    "Aircraft=Boeing 737-400\r\n"
    "Latitude=N050* 05' 12.0000\"\r\n"
    "Longitude=E008* 40' 00.0000\"\r\n"
    "Altitude=+003000.00\r\n"
    "Pitch=0.000000\r\n"
    "Bank=0.000000\r\n"
    "Heading=252.000000\r\n"
    "[DateTimeSeason]\r\n"
    "Day=216\r\n"
    "Hours=12\r\n"
    "Minutes=30\r\n"
    "Season=Summer\r\n"
    "[Gauges]\r\n"
    "PanelLights=False\r\n"
    "[SimVars]\r\n"
    "Pitch=0.000000\r\n"
    "Bank=0.000000\r\n"
    "Heading=252.000000\r\n"
    "PVelBodyAxis=0.000000\r\n"
    "BVelBodyAxis=0.000000\r\n"
    "HVelBodyAxis=0.000000\r\n"
    "XVelBodyAxis=0.000000\r\n"
    "YVelBodyAxis=0.000000\r\n"
    "ZVelBodyAxis=219.600000\r\n"
    "DynPres=0.000000\r\n"
    "AGL=02636.000000\r\n"
    "SimOnGround=False\r\n"
    "PAccBodyAxis=0.000000\r\n"
    "BAccBodyAxis=0.000000\r\n"
    "HAccBodyAxis=0.000000\r\n"
    "XAccBodyAxis=0.000000\r\n"
    "YAccBodyAxis=0.000000\r\n"
    "ZAccBodyAxis=0.000000\r\n"
    "PVelWorld=0.000000\r\n"
    "BVelWorld=0.000000\r\n"
    "HVelWorld=0.000000\r\n"
    "XVelWorld=0.000000\r\n"
    "YVelWorld=0.000000\r\n"
    "ZVelWorld=0.000000\r\n"
    "[Fuel]\r\n"
    "LeftMain=030.00\r\n"
    "RightMain=030.00\r\n"
    "[Engine Parameters.1]\r\n"
    "ThrottleLeverPct=0.650000\r\n"
    "LeftMagneto=True\r\n"
    "RightMagneto=True\r\n"
    "GeneratorSwitch=True\r\n"
    "Pct Engine RPM=0.800000\r\n"
    "[Engine Parameters.2]\r\n"
    "ThrottleLeverPct=0.650000\r\n"
    "LeftMagneto=True\r\n"
    "RightMagneto=True\r\n"
    "GeneratorSwitch=True\r\n"
    "Pct Engine RPM=0.800000\r\n"
    "[Engine Parameters.3]\r\n"
    "ThrottleLeverPct=0.650000\r\n"
    "LeftMagneto=True\r\n"
    "RightMagneto=True\r\n"
    "GeneratorSwitch=True\r\n"
    "Pct Engine RPM=0.800000\r\n"
    "[Engine Parameters.4]\r\n"
    "ThrottleLeverPct=0.650000\r\n"
    "LeftMagneto=True\r\n"
    "RightMagneto=True\r\n"
    "GeneratorSwitch=True\r\n"
    "Pct Engine RPM=0.800000\r\n"
    "[Controls]\r\n"
    "Gear1=000.00\r\n"
    "Gear2=000.00\r\n"
    "Gear3=000.00\r\n"
    "ParkingBrake=000.00\r\n"
    "LeftBrake=000.00\r\n"
    "RightBrake=000.00\r\n"
    "[System]\r\n"
    "BatterySwitch=True\r\n"
    "AvionicsSwitch=True\r\n";

class FlightWriter : public testing::HeadlessFixture {
 protected:
  // Both folders exist before each test: Data for the template and the simulator's Pilots folder
  // for the flight; without the latter nothing is written, as the last test shows.
  void SetUp() override {
    ASSERT_TRUE(platform().files().makeFolder(kProgramFolder + std::string("\\Data")));
    ASSERT_TRUE(platform().files().makeFolder(kSimFolder + std::string("\\Pilots")));
  }

  // Returns the writer's answer on whether the flight was written; currentFile gets the flight's
  // path even when it was not, as ALockedFlightStaysAsItWas shows.
  bool write(const QuickFlightStart& start) {
    return WriteQuickFlightFile(platform(), start, kProgramFolder, kSimFolder, currentFile);
  }
  void put(const std::string& path, const std::string& text) { ASSERT_TRUE(platform().files().putFile(path, text)); }
  // A missing file reads as the text (missing), not as no value.
  std::string text(const std::string& path) { return platform().files().fileText(path).value_or("(missing)"); }
  bool exists(const std::string& path) { return platform().fileExists(path); }

  // The value of a key exactly as the file holds it, or nothing when the key is not in its section.
  std::optional<std::string> value(const std::string& section, const std::string& key) {
    // Scans the written flight line by line; a header is any line longer than one character that
    // starts with '[', and its name runs up to the first ']'.
    std::istringstream lines(text(kFlight));
    std::string line;
    std::string current;
    while (std::getline(lines, line)) {
      // Lines are split at line feeds, so a carriage return left at the end is dropped before
      // matching.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.size() > 1 && line.front() == '[') {
        current = line.substr(1, line.find(']') - 1);
      } else if (current == section && line.rfind(key + "=", 0) == 0) {
        return line.substr(key.size() + 1);
      }
    }
    return std::nullopt;
  }

  // Only the written file and nothing of the steps towards it is left in the folder.
  void expectNoWorkFiles() {
    // Any name holding a '~' counts as a step towards the flight; the refusals below show the
    // writer's new file ending in .~new.
    for (const auto& entry : platform().listFolder(kSimFolder + std::string("\\Pilots\\*"))) {
      EXPECT_EQ(entry.name.find('~'), std::string::npos) << entry.name;
    }
  }

  // Each write sets it to the flight's path.
  std::string currentFile;
};

TEST_F(FlightWriter, WithoutATemplateTheFileHoldsTheKeysInTheirOrder) {
  write(NorthernEasternStart());
  EXPECT_EQ(currentFile, kFlight);
  // The whole file must equal kNorthernEasternFlight, so any change to a key's section, order,
  // format or line ends shows here.
  EXPECT_EQ(text(kFlight), kNorthernEasternFlight);
  expectNoWorkFiles();
}


// A template in the simulator's own form: sections in an order of their own, comments, keys the
// writer never sets, a key it sets missing (Gear3) and a section missing (System).
constexpr char kSmallTemplate[] =
    "[Main]\r\n"
    "Title=Template\r\n"
    "Description=Template flight\r\n"
    "Version=7.00\r\n"
    "\r\n"
    "; the view the flight opens with\r\n"
    "[Window.1]\r\n"
    "ScreenUniCoords=0, 0, 8192, 6144\r\n"
    "\r\n"
    "[Controls]\r\n"
    "Flaps=000.00\r\n"
    "Gear1=100.00\r\n"
    "Gear2=100.00\r\n"
    "ParkingBrake=100.00\r\n"
    "LeftBrake=000.00\r\n"
    "RightBrake=000.00\r\n"
    "\r\n"
    "[Plane]\r\n"
    "Aircraft=Cessna Skylane 182S\r\n"
    "Latitude=N047* 26' 56.0000\"\r\n"
    "Longitude=W122* 18' 33.0000\"\r\n"
    "Altitude=+000433.00\r\n"
    "Pitch=0.000000\r\n"
    "Bank=0.000000\r\n"
    "Heading=340.000000\r\n"
    "\r\n"
    "[Weather]\r\n"
    "WeatherFile=Pilots\\Aerolume.WX\r\n";

// The template's order stands: its keys change in place, a missing key comes at the end of its
// section, a missing section at the end of the file, and every other line stays as it was.
TEST_F(FlightWriter, TheTemplatesOrderAndOtherLinesStand) {
  put(kTemplate, kSmallTemplate);
  write(NorthernEasternStart());
  const std::string written = text(kFlight);
  // Gear3 lands after RightBrake but before the section's blank line, and the missing sections
  // follow [Weather] directly, with no blank line before [Tower].
  const std::string expectedStart =
      "[Main]\r\n"
      "Title=Aerolume\r\n"
      "Description=User Generated Aerolume Quick Flight\r\n"
      "Version=7.00\r\n"
      "\r\n"
      "; the view the flight opens with\r\n"
      "[Window.1]\r\n"
      "ScreenUniCoords=0, 0, 8192, 6144\r\n"
      "\r\n"
      "[Controls]\r\n"
      "Flaps=000.00\r\n"
      "Gear1=000.00\r\n"
      "Gear2=000.00\r\n"
      "ParkingBrake=000.00\r\n"
      "LeftBrake=000.00\r\n"
      "RightBrake=000.00\r\n"
      "Gear3=000.00\r\n"
      "\r\n"
      "[Plane]\r\n"
      "Aircraft=Boeing 737-400\r\n"
      "Latitude=N050* 05' 12.0000\"\r\n"
      "Longitude=E008* 40' 00.0000\"\r\n"
      "Altitude=+003000.00\r\n"
      "Pitch=0.000000\r\n"
      "Bank=0.000000\r\n"
      "Heading=252.000000\r\n"
      "\r\n"
      "[Weather]\r\n"
      "WeatherFile=Pilots\\Aerolume.WX\r\n"
      "[Tower]\r\n";
  // Only the start is compared in full; of the sections added after it, only the end of the last,
  // [System], is checked.
  EXPECT_EQ(written.substr(0, expectedStart.size()), expectedStart);
  EXPECT_TRUE(written.ends_with("[System]\r\nBatterySwitch=True\r\nAvionicsSwitch=True\r\n"));
  EXPECT_EQ(text(kTemplate), kSmallTemplate) << "the template itself is never written";
  expectNoWorkFiles();
}

std::optional<std::string> ReadHostFile(const std::string& path) {
  // Read in binary from the host disk, not from the headless platform, so CR LF line ends reach
  // the test unchanged.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> KeysByLine(const std::string& text) {
  std::vector<std::string> keys;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) keys.push_back(line.substr(0, line.find('=')));
  return keys;
}

// The template that ships holds every key the writer sets, so the written file is the template's
// own form line by line, with nothing added at the ends of its sections.
TEST_F(FlightWriter, TheShippedTemplateHoldsEveryKeyTheWriterSets) {
  // ALM_GENERATED_DATA_DIR names the host folder that holds the shipped template.
  const auto shipped = ReadHostFile(std::string(ALM_GENERATED_DATA_DIR) + "/Default.flt");
  ASSERT_TRUE(shipped.has_value());
  ASSERT_NE(shipped->find("\r\n"), std::string::npos) << "CR LF line ends";
  put(kTemplate, *shipped);
  write(NorthernEasternStart());
  // Equal key lists mean every key the writer sets was already in the template, since a key added
  // at a section's end would add a line.
  EXPECT_EQ(KeysByLine(text(kFlight)), KeysByLine(*shipped));
  EXPECT_EQ(value("Plane", "Aircraft"), "Boeing 737-400");
  EXPECT_EQ(value("Main", "Title"), "Aerolume");
}

// The airport's decimal degrees give the tower's lines, and the start's hemisphere, degrees,
// minutes and seconds give the plane's.
struct PositionCase {
  const char* name;
  float airportLat;
  float airportLon;
  AngleParts lat;
  AngleParts lon;
  const char* towerLatitude;
  const char* towerLongitude;
  const char* planeLatitude;
  const char* planeLongitude;
};

TEST_F(FlightWriter, TowerAndStartPositions) {
  // A zero airport coordinate is written with S and W, and 33.393f south comes out as S033* 23'
  // 34.8056".
  const PositionCase cases[] = {
      {"north and east", 50.0333f, 8.5706f, {"N", 50, 5, 12}, {"E", 8, 40, 0}, "N050* 01' 59.8746\"",
       "E008* 34' 14.1584\"", "N050* 05' 12.0000\"", "E008* 40' 00.0000\""},
      {"south and west", -33.393f, -70.7858f, {"S", 33, 20, 5}, {"W", 70, 51, 59}, "S033* 23' 34.8056\"",
       "W070* 47' 08.8696\"", "S033* 20' 05.0000\"", "W070* 51' 59.0000\""},
      {"exactly 0", 0.0f, 0.0f, {"S", 0, 0, 0}, {"W", 0, 0, 0}, "S000* 00' 00.0000\"", "W000* 00' 00.0000\"",
       "S000* 00' 00.0000\"", "W000* 00' 00.0000\""},
  };
  // The cases share one flight file, each write replacing the last, so each case reads back only
  // its own values.
  for (const PositionCase& c : cases) {
    QuickFlightStart start = NorthernEasternStart().position(c.lat, c.lon);
    start.airportLat = c.airportLat;
    start.airportLon = c.airportLon;
    write(start);
    EXPECT_EQ(value("Tower", "Latitude"), c.towerLatitude) << c.name;
    EXPECT_EQ(value("Tower", "Longitude"), c.towerLongitude) << c.name;
    EXPECT_EQ(value("Plane", "Latitude"), c.planeLatitude) << c.name;
    EXPECT_EQ(value("Plane", "Longitude"), c.planeLongitude) << c.name;
  }
}

TEST_F(FlightWriter, TheHeadingIsShiftedByTheRunwaysVariation) {
  struct Case {
    int heading;
    float variation;
    const char* whole;
    const char* decimal;
  };
  // Heading plus variation: 350 + 10 and 10 + 350 both make 360, written as 360 and not 000, while
  // 100 + 350 = 450 wraps to 090; whole degrees go to the autopilot, and the same value with six
  // decimals to Plane and SimVars.
  const Case cases[] = {{350, 10, "360", "360.000000"}, {100, 350, "090", "090.000000"}, {10, 350, "360", "360.000000"}};
  for (const Case& c : cases) {
    QuickFlightStart start = NorthernEasternStart();
    start.quickFlightHeading = c.heading;
    start.runwayMagVariation = c.variation;
    write(start);
    EXPECT_EQ(value("AutoPilot", "HeadingValue"), c.whole) << c.heading;
    EXPECT_EQ(value("Plane", "Heading"), c.decimal) << c.heading;
    EXPECT_EQ(value("SimVars", "Heading"), c.decimal) << c.heading;
  }
}

// The user's heading is never shifted in place: a second OK writes the same flight again.
TEST_F(FlightWriter, WritingTwiceGivesTheSameFlight) {
  put(kTemplate, kSmallTemplate);
  const QuickFlightStart start = NorthernEasternStart();
  write(start);
  const std::string first = text(kFlight);
  // The second write starts again from the same template and must give the same bytes.
  write(start);
  EXPECT_EQ(text(kFlight), first);
  EXPECT_EQ(start.quickFlightHeading, 250);
}

// The chosen season and time of day, what dawn.cfg and dusk.cfg hold when present, and the Day,
// Hours, Minutes and PanelLights the flight should get.
struct DateTimeCase {
  const char* season;
  const char* time;
  std::optional<std::string> dawnFile;
  std::optional<std::string> duskFile;
  const char* day;
  const char* hours;
  const char* minutes;
  const char* lights;
};

TEST_F(FlightWriter, DateTimeAndPanelLights) {
  // Seasons give days 123, 216, 309 and 22, and times give 7:03, 12:30, 18:05 and 00:30; an empty
  // season and time fall to 22 and 00:30, and only Mid-day turns the panel lights off.
  const DateTimeCase cases[] = {
      {"Spring", "Dawn", std::nullopt, std::nullopt, "123", "7", "03", "True"},
      {"Summer", "Mid-day", std::nullopt, std::nullopt, "216", "12", "30", "False"},
      {"Fall", "Dusk", std::nullopt, std::nullopt, "309", "18", "05", "True"},
      {"Winter", "Night", std::nullopt, std::nullopt, "22", "00", "30", "True"},
      {"", "", std::nullopt, std::nullopt, "22", "00", "30", "True"},
      // The files beside the program, each read only for its own time of day.
      {"Summer", "Dawn", "6", "19\r\n45\r\n", "216", "6", "03", "True"},
      {"Summer", "Dawn", "\r\n15\r\n", std::nullopt, "216", "", "15", "True"},
      {"Summer", "Dawn", "5\r45\r", std::nullopt, "216", "5", "45", "True"},
      {"Summer", "Dawn", "", std::nullopt, "216", "7", "03", "True"},
      {"Summer", "Dusk", "6\r\n15\r\n", "19\r\n45\r\n", "216", "19", "45", "True"},
      {"Summer", "Dusk", std::nullopt, "20", "216", "20", "05", "True"},
      {"Summer", "Dusk", std::nullopt, "\r\n", "216", "", "05", "True"},
      {"Summer", "Dusk", std::nullopt, "21\r22\r", "216", "21", "22", "True"},
      {"Summer", "Mid-day", "6\r\n15\r\n", "19\r\n45\r\n", "216", "12", "30", "False"},
  };
  // A time file's first line gives the hours and its second the minutes, each written as read: an
  // empty line writes an empty value, a missing line keeps the default, lines may end in CR alone,
  // and Mid-day reads neither file.
  for (const DateTimeCase& c : cases) {
    // Both files are removed first, so one case's file never carries into the next.
    platform().deleteFile(kDawnFile);
    platform().deleteFile(kDuskFile);
    if (c.dawnFile) put(kDawnFile, *c.dawnFile);
    if (c.duskFile) put(kDuskFile, *c.duskFile);
    QuickFlightStart start = NorthernEasternStart();
    start.season = c.season;
    start.timeOfDay = c.time;
    write(start);
    const std::string name = std::string(c.season) + "/" + c.time + "/" + c.dawnFile.value_or("-") + "/" +
                             c.duskFile.value_or("-");
    EXPECT_EQ(value("DateTimeSeason", "Day"), c.day) << name;
    EXPECT_EQ(value("DateTimeSeason", "Hours"), c.hours) << name;
    EXPECT_EQ(value("DateTimeSeason", "Minutes"), c.minutes) << name;
    EXPECT_EQ(value("DateTimeSeason", "Season"), c.season) << name;
    EXPECT_EQ(value("Gauges", "PanelLights"), c.lights) << name;
  }
}

TEST_F(FlightWriter, ATimeFileTooLongToBeOneIsNotRead) {
  // A 6:15 file padded past kMaxTimeFileBytes is ignored, so Dawn keeps 7:03.
  put(kDawnFile, "6\r\n15\r\n" + std::string(kMaxTimeFileBytes, ' '));
  QuickFlightStart start = NorthernEasternStart();
  start.timeOfDay = "Dawn";
  write(start);
  EXPECT_EQ(value("DateTimeSeason", "Hours"), "7");
  EXPECT_EQ(value("DateTimeSeason", "Minutes"), "03");
}

TEST_F(FlightWriter, ACommaInTheAircraftTitleBecomesAFullStop) {
  QuickFlightStart start = NorthernEasternStart();
  start.quickFlightAircraft = "Cessna 172, Floats";
  write(start);
  EXPECT_EQ(value("Plane", "Aircraft"), "Cessna 172. Floats");
}

TEST_F(FlightWriter, TheAtisOption) {
  struct Case {
    bool on;
    float frequency;
    const char* comm1;
  };
  // Comm1 takes the airport's ATIS frequency only when the option is on and the frequency is not
  // 0; otherwise it holds 000.00.
  const Case cases[] = {{true, 0.0f, "000.00"}, {true, 118.3f, "118.30"}, {false, 118.3f, "000.00"}};
  for (const Case& c : cases) {
    QuickFlightStart start = NorthernEasternStart();
    start.setAtisOnQf = c.on;
    start.airportAtisFreq = c.frequency;
    write(start);
    EXPECT_EQ(value("Avionics", "Comm1Active"), c.comm1) << c.on << " " << c.frequency;
  }
}

TEST_F(FlightWriter, SpeedAltitudeAndHeightAboveGround) {
  QuickFlightStart start = NorthernEasternStart();
  start.quickFlightAirspeed = 120;
  start.quickFlightAltitude = 3000;
  start.airportElevation = 433;
  write(start);
  // The start's 3000 ft less the airport's 433 ft gives AGL 2567, and the airspeed 120 gives 219.6
  // on the body Z axis, the same as in the full file.
  EXPECT_EQ(value("SimVars", "ZVelBodyAxis"), "219.600000");
  EXPECT_EQ(value("Plane", "Altitude"), "+003000.00");
  EXPECT_EQ(value("SimVars", "AGL"), "02567.000000");
  EXPECT_EQ(value("Tower", "Altitude"), "+000433.00");
  EXPECT_EQ(value("AutoPilot", "AltitudeValue"), "03000");
  EXPECT_EQ(value("AutoPilot", "AirSpeedValue"), "00120");
}

// --- When things go wrong the writer goes on, and no file is left half written.

constexpr char kOldFlight[] = "[Main]\r\nTitle=Yesterday\r\n[Other]\r\nKept=1\r\n";

TEST_F(FlightWriter, WithoutATemplateTheKeysGoIntoTheFileThatIsThere) {
  put(kFlight, kOldFlight);
  write(NorthernEasternStart());
  const std::string written = text(kFlight);
  // Title changes in place, Description joins the end of [Main] before [Other], which stays, and
  // the writer's missing sections follow.
  EXPECT_TRUE(written.starts_with("[Main]\r\nTitle=Aerolume\r\nDescription=User Generated Aerolume Quick Flight\r\n"
                                  "[Other]\r\nKept=1\r\n[Tower]\r\n"))
      << written;
  EXPECT_EQ(value("System", "AvionicsSwitch"), "True");
  expectNoWorkFiles();
}

TEST_F(FlightWriter, ALockedFlightStaysAsItWas) {
  put(kTemplate, kSmallTemplate);
  put(kFlight, kOldFlight);
  // A read-only flight is neither replaced nor joined by work files, and currentFile still names
  // it.
  ASSERT_TRUE(platform().files().setReadOnly(kFlight, true));
  write(NorthernEasternStart());
  EXPECT_EQ(currentFile, kFlight);
  EXPECT_EQ(text(kFlight), kOldFlight);
  expectNoWorkFiles();
}

// The flight is replaced in one step or not at all: a disk that refuses the new file or the
// replace leaves the old flight byte for byte, and no half-written file beside it.
TEST_F(FlightWriter, AFlightThatCannotBeReplacedStaysWhole) {
  // The first refuses the work file ending in .~new, and the second refuses the replace onto the
  // flight itself.
  const std::function<bool(const std::string&)> refusals[] = {
      [](const std::string& path) { return path.ends_with(".~new"); },
      [](const std::string& path) { return path == kFlight; },
  };
  for (const auto& refuse : refusals) {
    put(kTemplate, kSmallTemplate);
    put(kFlight, kOldFlight);
    platform().refuseWrite = refuse;
    write(NorthernEasternStart());
    // The hook is cleared before the read-back, so the checks see the disk as the failed write
    // left it.
    platform().refuseWrite = nullptr;
    EXPECT_EQ(text(kFlight), kOldFlight);
    expectNoWorkFiles();
  }
}

// A template that cannot be read leaves the keys to the flight that is there.
TEST_F(FlightWriter, AnUnreadableTemplateLeavesTheKeysToTheOldFlight) {
  put(kTemplate, kSmallTemplate);
  put(kFlight, kOldFlight);
  // Only the template's read fails, so the flight that is there is still read and takes the keys.
  platform().refuseRead = [](const std::string& path) { return path == kTemplate; };
  write(NorthernEasternStart());
  platform().refuseRead = nullptr;
  EXPECT_EQ(value("Other", "Kept"), "1");
  EXPECT_EQ(value("Main", "Title"), "Aerolume");
  EXPECT_EQ(value("Window.1", "ScreenUniCoords"), std::nullopt) << "nothing of the template";
  expectNoWorkFiles();
}

// Without a template, a flight that is there but cannot be read is never replaced by one holding
// only the keys.
TEST_F(FlightWriter, AnUnreadableFlightWithoutATemplateIsLeftAlone) {
  put(kFlight, kOldFlight);
  // Writing only the keys would lose Kept and all else in the old flight, so the writer must leave
  // it.
  platform().refuseRead = [](const std::string& path) { return path == kFlight; };
  write(NorthernEasternStart());
  platform().refuseRead = nullptr;
  EXPECT_EQ(text(kFlight), kOldFlight);
  expectNoWorkFiles();
}

// A read-only template gives a flight that the next quick flight can replace again.
TEST_F(FlightWriter, AReadOnlyTemplateGivesAWritableFlight) {
  put(kTemplate, kSmallTemplate);
  // If the copy kept the read-only flag, the second write would be refused as for a locked flight.
  ASSERT_TRUE(platform().files().setReadOnly(kTemplate, true));
  write(NorthernEasternStart());
  EXPECT_EQ(value("Plane", "Aircraft"), "Boeing 737-400");
  QuickFlightStart second = NorthernEasternStart();
  second.quickFlightAircraft = "Learjet 45";
  write(second);
  EXPECT_EQ(value("Plane", "Aircraft"), "Learjet 45");
}

// A template or old flight too long to be one is taken as one that cannot be read: the keys go into
// the flight that is there, and a flight too long is left alone.
TEST_F(FlightWriter, AFlightTooLongToBeOneIsNotRead) {
  // kSmallTemplate padded with kMaxFlightTemplateBytes line feeds goes over the limit by the
  // template's own length.
  const std::string tooLong = std::string(kSmallTemplate) + std::string(kMaxFlightTemplateBytes, '\n');
  put(kTemplate, tooLong);
  put(kFlight, kOldFlight);
  EXPECT_TRUE(write(NorthernEasternStart()));
  EXPECT_EQ(value("Other", "Kept"), "1");
  EXPECT_EQ(value("Window.1", "ScreenUniCoords"), std::nullopt) << "nothing of the template";

  // Now the old flight is too long as well and no template can be read, so nothing is written and
  // the writer returns false.
  put(kFlight, tooLong);
  EXPECT_FALSE(write(NorthernEasternStart()));
  EXPECT_EQ(text(kFlight), tooLong);

  // One at the limit is still a flight.
  const std::string longest = std::string(kSmallTemplate) +
                              std::string(kMaxFlightTemplateBytes - std::string(kSmallTemplate).size(), '\n');
  // Padded to exactly kMaxFlightTemplateBytes, the template is still read, and its Window.1 key
  // appears.
  put(kTemplate, longest);
  EXPECT_TRUE(write(NorthernEasternStart()));
  EXPECT_TRUE(value("Window.1", "ScreenUniCoords").has_value());
}

// A name for the trace, a step run after the old flight is put, and whether the writer should
// report the flight written.
struct WrittenCase {
  const char* name;
  std::function<void()> arrange;
  bool written;
};

// The OK hands over only a flight that the writer says it wrote.
TEST_F(FlightWriter, SaysWhetherTheFlightIsWritten) {
  const WrittenCase cases[] = {
      {"the template", [] {}, true},
      {"no template, an old flight", [this] { platform().deleteFile(kTemplate); }, true},
      {"a read-only flight", [this] { ASSERT_TRUE(platform().files().setReadOnly(kFlight, true)); }, false},
      {"a full disk",
       [this] { platform().refuseWrite = [](const std::string& p) { return p.starts_with(kSimFolder); }; }, false},
      {"no template and an unreadable flight",
       [this] {
         platform().deleteFile(kTemplate);
         platform().refuseRead = [](const std::string& p) { return p == kFlight; };
       },
       false},
  };
  for (const WrittenCase& c : cases) {
    SCOPED_TRACE(c.name);
    put(kTemplate, kSmallTemplate);
    // An earlier case may have left the flight read-only, and put would then fail, so the flag is
    // cleared first.
    if (exists(kFlight)) {
      ASSERT_TRUE(platform().files().setReadOnly(kFlight, false));
    }
    put(kFlight, kOldFlight);
    c.arrange();
    EXPECT_EQ(write(NorthernEasternStart()), c.written);
    // The hooks are cleared after each write, so neither the read-back nor the next case is
    // refused.
    platform().refuseWrite = nullptr;
    platform().refuseRead = nullptr;
    // The old flight must change exactly when the writer says it wrote.
    EXPECT_EQ(text(kFlight) != kOldFlight, c.written);
    expectNoWorkFiles();
  }
}

// --- The flight is set in memory and written once; it is byte for byte the file that writing each
// key into it with its own WriteIniString gives.

// The reference: the template copied over the flight, then 85 separate writes.
void WriteKeyByKey(platform::Platform& platform, const QuickFlightStart& start) {
  // When there is a template, it replaces the flight before any key goes in.
  if (platform.fileExists(kTemplate)) platform.copyFile(kTemplate, kFlight);
  // The {} gives ResolveTimeOfDay nothing from dawn.cfg or dusk.cfg; the start used here is
  // Mid-day, which reads neither file.
  const FlightWork work{start, WrittenHeading(start.quickFlightHeading, start.runwayMagVariation),
                        SeasonDay(start.season), ResolveTimeOfDay(TimeOfDayFor(start.timeOfDay), {})};
  for (const FlightKey& key : QuickFlightKeys()) {
    std::string v = key.valueFor(work);
    // Each key is written into the file as the keys before it left it, so the order of
    // QuickFlightKeys decides where added keys and sections land.
    common::WriteIniString(platform, std::string(key.section), std::string(key.key), v, kFlight);
  }
}

struct SameBytesCase {
  const char* name;
  std::optional<std::string> flightTemplate;
  std::optional<std::string> oldFlight;
};

TEST_F(FlightWriter, TheFlightIsTheOneThatKeyByKeyWritesGive) {
  const auto shipped = ReadHostFile(std::string(ALM_GENERATED_DATA_DIR) + "/Default.flt");
  ASSERT_TRUE(shipped.has_value());
  const SameBytesCase cases[] = {
      {"the shipped template", *shipped, std::nullopt},
      {"a template missing a key and a section", kSmallTemplate, kOldFlight},
      {"no template: the old flight, missing most sections", std::nullopt, kOldFlight},
      {"no template and no flight", std::nullopt, std::nullopt},
      {"an empty template", "", kOldFlight},
      {"line feeds, names in other cases, blanks, no last line break",
       "[main]\n title = Old \n\n[PLANE]\nAIRCRAFT=x\n\n\n[plane]\nLatitude=y\n[Gauges]", std::nullopt},
      {"a key written twice, a comment, a line without an equals sign",
       "[AutoPilot]\r\nHeadingValue=1\r\nHeadingValue=2\r\n; HeadingLock=False\r\nnonsense\r\n", std::nullopt},
      // A key added before a blank line of a line feed joins its carriage return with it.
      {"carriage returns alone, blank lines of line feeds after the last keys",
       "[Main]\rTitle=x\n\n\n[Plane]\rAircraft=y\n\n[Tower]\r\n\r\n[SimVars]\n\r\n", std::nullopt},
      {"blanks in names, text after a header, a section twice, no line break at all",
       "[ Avionics ] radios\r\n Nav1Active =1\r\n[avionics]\r\nOBS1=2\r\n[Slew]Active=True", std::nullopt},
      {"one line without a break", "[Main]", std::nullopt},
      {"sections of lines before any header", "Title=loose\r\n=\r\n[Main]\r\n[Main]\r\nTitle=second\r\n",
       std::nullopt},
  };
  QuickFlightStart start = NorthernEasternStart();
  // The comma puts its replacement by a full stop into the comparison too.
  start.quickFlightAircraft = "Cessna 172, Floats";
  for (const SameBytesCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string keyByKey;
    std::string batched;
    // Each case is set up twice from nothing, once for the reference and once for the writer, and
    // the two resulting files are compared.
    for (std::string* result : {&keyByKey, &batched}) {
      platform().deleteFile(kTemplate);
      platform().deleteFile(kFlight);
      if (c.flightTemplate) put(kTemplate, *c.flightTemplate);
      if (c.oldFlight) put(kFlight, *c.oldFlight);
      if (result == &keyByKey) {
        WriteKeyByKey(platform(), start);
      } else {
        write(start);
      }
      *result = text(kFlight);
    }
    EXPECT_EQ(batched, keyByKey);
  }
}

TEST_F(FlightWriter, WithoutAPilotsFolderNothingIsWritten) {
  put(kTemplate, kSmallTemplate);
  // This simulator folder has no PILOTS folder; currentFile is still set, but no folder is made.
  WriteQuickFlightFile(platform(), NorthernEasternStart(), kProgramFolder, "C:\\Elsewhere", currentFile);
  EXPECT_EQ(currentFile, "C:\\Elsewhere\\PILOTS\\Aerolume.flt");
  EXPECT_FALSE(platform().folderExists("C:\\Elsewhere"));
}

}  // namespace
}  // namespace alm::quickflight
