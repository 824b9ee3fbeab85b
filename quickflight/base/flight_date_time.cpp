/*
 * Turns the texts chosen for season and time of day into the values a quick flight writes. Both
 * are looked up linearly in small constant tables, with a fallback row for any unlisted text. A
 * time file may override a time of day's hours and minutes. ReadTimeFile checks that the file
 * exists and how long it is before reading, SplitTimeFile cuts out its first two lines at carriage
 * returns, and ResolveTimeOfDay lays those lines over the rule's defaults.
 */
#include "quickflight/base/flight_date_time.h"

#include <algorithm>
#include <array>

#include "platform/platform.h"

namespace alm::quickflight {
namespace {

struct SeasonRow {
  std::string_view season;
  std::string_view day;
};

constexpr std::array kSeasons{
    SeasonRow{"Spring", "123"},
    SeasonRow{"Summer", "216"},
    SeasonRow{"Fall", "309"},
};
constexpr std::string_view kOtherSeasonDay = "22";

constexpr std::array kTimesOfDay{
    TimeOfDayRule{"Dawn", "dawn.cfg", "7", "03", "True"},
    TimeOfDayRule{"Mid-day", "", "12", "30", "False"},
    TimeOfDayRule{"Dusk", "dusk.cfg", "18", "05", "True"},
};
// The fallback row has an empty file name, which means no time file.
constexpr TimeOfDayRule kOtherTimeOfDay{"", "", "00", "30", "True"};

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

// The line that starts at pos, and pos moved past its end; nothing at the end of the text.
std::optional<std::string> NextLine(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return std::nullopt;
  // With no carriage return left, find gives npos and the min turns it into the text's end, so the
  // last line runs to the end.
  const std::size_t end = std::min(text.find(kCarriageReturn, pos), text.size());
  std::string line(text.substr(pos, end - pos));
  // The carriage return is skipped, and a line feed right after it is skipped too. A lone line
  // feed stays inside the line. For "7\r\n30", the first line is "7" and the next starts at "30".
  pos = end + 1;
  if (pos < text.size() && text[pos] == kLineFeed) ++pos;
  return line;
}

}  // namespace

std::string_view SeasonDay(std::string_view season) {
  for (const SeasonRow& row : kSeasons) {
    if (row.season == season) return row.day;
  }
  return kOtherSeasonDay;
}

const TimeOfDayRule& TimeOfDayFor(std::string_view time) {
  for (const TimeOfDayRule& rule : kTimesOfDay) {
    if (rule.text == time) return rule;
  }
  return kOtherTimeOfDay;
}

TimeFileLines SplitTimeFile(std::string_view text) {
  std::size_t pos = 0;
  TimeFileLines lines;
  lines.first = NextLine(text, pos);
  // The second call resumes where the first stopped. For "7\r" the first line is "7" and the
  // second is nothing, since pos has reached the end.
  lines.second = NextLine(text, pos);
  return lines;
}

TimeFileLines ReadTimeFile(platform::Platform& platform, const std::string& path) {
  if (!platform.fileExists(path)) return {};
  const auto length = platform.fileLength(path);
  // The length is checked before reading, so an oversized file is never loaded into memory.
  if (!length || *length > kMaxTimeFileBytes) return {};
  const auto bytes = platform.readFile(path);
  if (!bytes) return {};
  return SplitTimeFile(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

TimeOfDay ResolveTimeOfDay(const TimeOfDayRule& rule, const TimeFileLines& lines) {
  TimeOfDay time{std::string(rule.hours), std::string(rule.minutes), std::string(rule.panelLights)};
  // An empty first line still replaces the hours, but an empty second line keeps the rule's
  // minutes.
  if (lines.first) time.hours = *lines.first;
  if (lines.second && !lines.second->empty()) time.minutes = *lines.second;
  return time;
}

}  // namespace alm::quickflight
