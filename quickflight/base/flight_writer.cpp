#include "quickflight/base/flight_writer.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "common/atomic_write.h"
#include "common/ini_files.h"
#include "common/ini_text.h"
#include "platform/platform.h"
#include "quickflight/base/flight_date_time.h"
#include "quickflight/base/flight_file_format.h"
#include "quickflight/base/flight_file_keys.h"

namespace alm::quickflight {
namespace {

// The text of a flight: empty when there is no file, nothing when it cannot be read or is longer
// than a flight can be.
std::optional<std::string> FlightText(platform::Platform& platform, const std::string& path) {
  if (platform.fileExists(path)) {
    const auto length = platform.fileLength(path);
    if (!length || *length > kMaxFlightTemplateBytes) return std::nullopt;
  }
  return common::ReadIniFileText(platform, path);
}

// What the keys are written into: the template when it can be read, else whatever flight is at the
// target (or a new file when there is none); nothing when that flight is there but cannot be read,
// which is then left alone.
std::optional<std::string> StartingText(platform::Platform& platform, const std::string& flightTemplate,
                                        const std::string& flight) {
  if (platform.fileExists(flightTemplate)) {
    if (auto text = FlightText(platform, flightTemplate)) return text;
  }
  return FlightText(platform, flight);
}

TimeOfDay WorkOutTime(platform::Platform& platform, const std::string& timeText, const std::string& programFolder) {
  const TimeOfDayRule& rule = TimeOfDayFor(timeText);
  TimeFileLines lines;
  if (!rule.fileName.empty()) lines = ReadTimeFile(platform, programFolder + "\\" + std::string(rule.fileName));
  return ResolveTimeOfDay(rule, lines);
}

}  // namespace

std::string WithQuickFlightKeys(std::string_view text, const FlightWork& work) {
  const auto keys = QuickFlightKeys();
  std::vector<std::string> values;
  values.reserve(keys.size());
  for (const FlightKey& key : keys) {
    std::string value = key.valueFor(work);
    std::replace(value.begin(), value.end(), ',', '.');
    values.push_back(std::move(value));
  }
  std::vector<common::IniSetting> settings;
  settings.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) settings.push_back({keys[i].section, keys[i].key, values[i]});
  return common::SetIniValues(text, settings);
}

// Every key is set in memory, in one pass over the text, and the flight is then written once, in one
// step: the simulator finds either the previous flight or the whole new one, and a slow disk is
// flushed once instead of once a key.
bool WriteQuickFlightFile(platform::Platform& platform, const QuickFlightStart& start,
                          const std::string& programFolder, const std::string& simFolder,
                          std::string& currentFile) {
  currentFile = simFolder + kQuickFlightFile;
  const std::optional<std::string> text = StartingText(platform, programFolder + kFlightTemplate, currentFile);
  if (!text) return false;
  const FlightWork work{start, WrittenHeading(start.quickFlightHeading, start.runwayMagVariation),
                        SeasonDay(start.season), WorkOutTime(platform, start.timeOfDay, programFolder)};
  try {
    const std::string flight = WithQuickFlightKeys(*text, work);
    const auto* data = reinterpret_cast<const std::uint8_t*>(flight.data());
    return common::WriteFileAtomically(platform, currentFile, {data, flight.size()});
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace alm::quickflight
