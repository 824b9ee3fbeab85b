// The date, time of day and panel lights of a quick flight, from the texts of its season and time
// lists, with the optional files beside the program that set the hours and minutes of dawn and dusk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace alm::platform {
class Platform;
}

namespace alm::quickflight {

// The day of the year for a season's text: "123" for "Spring", "216" for "Summer", "309" for "Fall",
// and "22" for anything else ("Winter", nothing chosen).
std::string_view SeasonDay(std::string_view season);

// What one time of day writes; the texts are compared exactly, case included.
struct TimeOfDayRule {
  std::string_view text;         // the list's text; empty for the row of every other text
  std::string_view fileName;     // the file beside the program that may set hours and minutes; empty: none
  std::string_view hours;        // without such a file, or without its first line
  std::string_view minutes;      // without such a file, or with its second line missing or empty
  std::string_view panelLights;
};

const TimeOfDayRule& TimeOfDayFor(std::string_view time);

// The first two lines of a time file. A line ends at a carriage return, with or without a line feed
// behind it, or at the end of the file; its text is taken as it stands.
struct TimeFileLines {
  std::optional<std::string> first;
  std::optional<std::string> second;
};

TimeFileLines SplitTimeFile(std::string_view text);

// A time file longer than this is taken as one that cannot be read: the two short lines it is meant
// to hold never need more.
inline constexpr std::uint64_t kMaxTimeFileBytes = 64 * 1024;

// The lines of the time file at path; none when it is missing, unreadable or too long.
TimeFileLines ReadTimeFile(platform::Platform& platform, const std::string& path);

struct TimeOfDay {
  std::string hours;
  std::string minutes;
  std::string panelLights;
};

TimeOfDay ResolveTimeOfDay(const TimeOfDayRule& rule, const TimeFileLines& lines);

}  // namespace alm::quickflight
