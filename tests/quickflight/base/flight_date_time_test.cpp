#include "quickflight/base/flight_date_time.h"

#include <gtest/gtest.h>

#include <string>

namespace alm::quickflight {
namespace {

// SeasonDay and TimeOfDayFor turn the season and time-of-day texts into a day string and a time
// rule, and a time file's text can override that rule. Both match their text exactly, and any text
// they don't know falls back to the Winter day or the Night rule. SplitTimeFile takes at most two
// lines from the file's text. ResolveTimeOfDay applies those lines to a rule: a first line, even
// an empty one, replaces the hours, while only a non-empty second line replaces the minutes.
TEST(SeasonDay, ByTheSeasonsText) {
  EXPECT_EQ(SeasonDay("Spring"), "123");
  EXPECT_EQ(SeasonDay("Summer"), "216");
  EXPECT_EQ(SeasonDay("Fall"), "309");
  EXPECT_EQ(SeasonDay("Winter"), "22");
  EXPECT_EQ(SeasonDay(""), "22");
  EXPECT_EQ(SeasonDay("summer"), "22") << "compared exactly, case included";
}

TEST(TimeOfDayFor, ByTheTimesText) {
  struct Case {
    const char* text;
    const char* file;
    const char* hours;
    const char* minutes;
    const char* lights;
  };
  // The Night row, no file at 00:30 with lights on, is also what empty or lower-case text gets.
  const Case cases[] = {
      {"Dawn", "dawn.cfg", "7", "03", "True"},  {"Mid-day", "", "12", "30", "False"},
      {"Dusk", "dusk.cfg", "18", "05", "True"}, {"Night", "", "00", "30", "True"},
      {"", "", "00", "30", "True"},             {"dawn", "", "00", "30", "True"},
  };
  for (const Case& c : cases) {
    const TimeOfDayRule& rule = TimeOfDayFor(c.text);
    EXPECT_EQ(rule.fileName, c.file) << c.text;
    EXPECT_EQ(rule.hours, c.hours) << c.text;
    EXPECT_EQ(rule.minutes, c.minutes) << c.text;
    EXPECT_EQ(rule.panelLights, c.lights) << c.text;
  }
}

TEST(SplitTimeFile, LinesEndAtACarriageReturnWithOrWithoutALineFeed) {
  struct Case {
    std::string text;
    std::optional<std::string> first;
    std::optional<std::string> second;
  };
  // Only a carriage return ends a line, and a single line feed right after it is dropped; in
  // "6\r\r\n45" the second return closes an empty second line.
  const Case cases[] = {
      {"", std::nullopt, std::nullopt},
      {"6", "6", std::nullopt},
      {"6\r\n", "6", std::nullopt},
      {"6\r\n45\r\n", "6", "45"},
      {"6\r45\r", "6", "45"},
      {"6\r45", "6", "45"},
      {"\r\n45\r\n", "", "45"},
      {"6\r\n\r\n", "6", ""},
      {"6\r\r\n45", "6", ""},
      {" 6 \r\n x\r\n9\r\n", " 6 ", " x"},  // taken as they stand, later lines ignored
      {"6\n45\n", "6\n45\n", std::nullopt},  // a line feed alone ends no line
  };
  for (const Case& c : cases) {
    const TimeFileLines lines = SplitTimeFile(c.text);
    EXPECT_EQ(lines.first, c.first) << c.text;
    EXPECT_EQ(lines.second, c.second) << c.text;
  }
}

TEST(ResolveTimeOfDay, TheFileSetsHoursFromItsFirstLineAndMinutesFromASecondOneNotEmpty) {
  const TimeOfDayRule& dawn = TimeOfDayFor("Dawn");
  struct Case {
    TimeFileLines lines;
    const char* hours;
    const char* minutes;
  };
  // The empty-first-line case keeps "" as the hours, yet an empty second line leaves the rule's
  // 03.
  const Case cases[] = {
      {{}, "7", "03"},
      {{"6", std::nullopt}, "6", "03"},
      {{"6", ""}, "6", "03"},
      {{"", "15"}, "", "15"},
      {{"5", "45"}, "5", "45"},
  };
  for (const Case& c : cases) {
    const TimeOfDay time = ResolveTimeOfDay(dawn, c.lines);
    EXPECT_EQ(time.hours, c.hours);
    EXPECT_EQ(time.minutes, c.minutes);
    // Panel lights come from the rule; the file's lines never change them.
    EXPECT_EQ(time.panelLights, "True");
  }
}

}  // namespace
}  // namespace alm::quickflight
