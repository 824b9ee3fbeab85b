#include "quickflight/flight_writer.h"

#include <string>

#include "common/ini_files.h"
#include "platform/platform.h"
#include "quickflight/flight_date_time.h"
#include "quickflight/flight_file_format.h"
#include "quickflight/flight_file_keys.h"

namespace alm::quickflight {
namespace {

// The template is copied beside the flight first and then renamed over it in one step, so a copy
// cut short never leaves half a template where the simulator looks for its flight.
constexpr char kCopySuffix[] = ".~copy";

void CopyTemplate(platform::Platform& platform, const std::string& from, const std::string& to) {
  const std::string copy = to + kCopySuffix;
  if (platform.copyFile(from, copy) && platform.renameFile(copy, to, true)) return;
  platform.deleteFile(copy);
}

TimeOfDay WorkOutTime(platform::Platform& platform, const std::string& timeText, const std::string& programFolder) {
  const TimeOfDayRule& rule = TimeOfDayFor(timeText);
  TimeFileLines lines;
  if (!rule.fileName.empty()) lines = ReadTimeFile(platform, programFolder + "\\" + std::string(rule.fileName));
  return ResolveTimeOfDay(rule, lines);
}

}  // namespace

void WriteQuickFlightFile(platform::Platform& platform, const QuickFlightStart& start,
                          const std::string& programFolder, const std::string& simFolder,
                          std::string& currentFile) {
  currentFile = simFolder + kQuickFlightFile;
  CopyTemplate(platform, programFolder + kFlightTemplate, currentFile);
  const FlightWork work{start, WrittenHeading(start.QuickFlightHeading, start.RunwayMagVariation),
                        SeasonDay(start.Season), WorkOutTime(platform, start.TimeOfDay, programFolder)};
  for (const FlightKey& key : QuickFlightKeys()) {
    std::string value = key.valueFor(work);
    common::WriteIniString(platform, std::string(key.section), std::string(key.key), value, currentFile);
  }
}

}  // namespace alm::quickflight
