#include "quickflight/base/flight_writer.h"

#include <cstdint>
#include <optional>
#include <string>

#include "common/atomic_write.h"
#include "common/ini_files.h"
#include "platform/platform.h"
#include "quickflight/base/flight_date_time.h"
#include "quickflight/base/flight_file_format.h"
#include "quickflight/base/flight_file_keys.h"

namespace alm::quickflight {
namespace {

// What the keys are written into: the template when it can be read, else whatever flight is at the
// target (or a new file when there is none); nothing when that flight is there but cannot be read,
// which is then left alone.
std::optional<std::string> StartingText(platform::Platform& platform, const std::string& flightTemplate,
                                        const std::string& flight) {
  if (platform.fileExists(flightTemplate)) {
    if (auto text = common::ReadIniFileText(platform, flightTemplate)) return text;
  }
  return common::ReadIniFileText(platform, flight);
}

TimeOfDay WorkOutTime(platform::Platform& platform, const std::string& timeText, const std::string& programFolder) {
  const TimeOfDayRule& rule = TimeOfDayFor(timeText);
  TimeFileLines lines;
  if (!rule.fileName.empty()) lines = ReadTimeFile(platform, programFolder + "\\" + std::string(rule.fileName));
  return ResolveTimeOfDay(rule, lines);
}

}  // namespace

// Every key is set in memory exactly as its own WriteIniString would set it in the file, and the
// flight is then written once, in one step: the simulator finds either the previous flight or the
// whole new one, and a slow disk is flushed once instead of once a key.
void WriteQuickFlightFile(platform::Platform& platform, const QuickFlightStart& start,
                          const std::string& programFolder, const std::string& simFolder,
                          std::string& currentFile) {
  currentFile = simFolder + kQuickFlightFile;
  std::optional<std::string> text = StartingText(platform, programFolder + kFlightTemplate, currentFile);
  if (!text) return;
  const FlightWork work{start, WrittenHeading(start.QuickFlightHeading, start.RunwayMagVariation),
                        SeasonDay(start.Season), WorkOutTime(platform, start.TimeOfDay, programFolder)};
  for (const FlightKey& key : QuickFlightKeys()) {
    std::string value = key.valueFor(work);
    // A key without memory for its change is skipped; the others are still set.
    common::SetIniString(*text, std::string(key.section), std::string(key.key), value);
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(text->data());
  common::WriteFileAtomically(platform, currentFile, {data, text->size()});
}

}  // namespace alm::quickflight
