#include "quickflight/window/quick_flight_settings.h"

#include <string>

#include "common/ini_files.h"
#include "quickflight/base/flight_file_format.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_window.h"

namespace alm::quickflight {
namespace {

using SavedValue = std::string (*)(const QuickFlightContext& program, const Alm4& window);

struct SavedKey {
  const char* key;
  std::string SavedQuickFlight::*value;  // where start-up reads it back
  SavedValue saved;                      // what the OK writes
};

// In the order of the section, as the OK writes it and start-up reads it.
constexpr SavedKey kSavedKeys[] = {
    {"Time", &SavedQuickFlight::time, [](const QuickFlightContext&, const Alm4& w) { return w.timeCOMBO.text(); }},
    {"Season", &SavedQuickFlight::season,
     [](const QuickFlightContext&, const Alm4& w) { return w.seasonCOMBO.text(); }},
    {"AircraftType", &SavedQuickFlight::aircraftType,
     [](const QuickFlightContext&, const Alm4& w) { return w.acftCOMBO.text(); }},
    {"AircraftName", &SavedQuickFlight::aircraftName,
     [](const QuickFlightContext&, const Alm4& w) { return w.acftLABEL.caption(); }},
    {"Altitude", &SavedQuickFlight::altitude,
     [](const QuickFlightContext& p, const Alm4&) { return FormatZeros(p.altitudeBar.quickFlightAltitude, "00000"); }},
    {"Heading", &SavedQuickFlight::heading,
     [](const QuickFlightContext& p, const Alm4&) { return FormatZeros(p.compass.quickFlightHeading, "000"); }},
    {"Airspeed", &SavedQuickFlight::airspeed,
     [](const QuickFlightContext& p, const Alm4&) { return FormatZeros(p.airspeedDial.quickFlightAirspeed, "00000"); }},
};

// The seven values, each of its own read.
template <class ReadKey>
SavedQuickFlight ReadSavedChoices(ReadKey read) {
  SavedQuickFlight saved;
  for (const SavedKey& k : kSavedKeys) saved.*k.value = read(k.key);
  return saved;
}

}  // namespace

SavedQuickFlight SavedChoicesOfSettings(std::string_view settingsText) {
  return ReadSavedChoices(
      [&](const char* key) { return common::ReadIniStringFromText(settingsText, kQuickFlightSection, key); });
}

void LoadQuickFlightSettings(QuickFlightContext& program) {
  const std::string file = program.settingsFile();
  program.savedQuickFlight = ReadSavedChoices(
      [&](const char* key) { return common::ReadIniString(program.platform(), kQuickFlightSection, key, file); });
}

// Each key is its own write, so one that cannot be written is skipped and the others still are.
void SaveQuickFlightSettings(QuickFlightContext& program, Alm4& window) {
  const std::string file = program.settingsFile();
  for (const SavedKey& k : kSavedKeys) {
    std::string value = k.saved(program, window);
    common::WriteIniString(program.platform(), kQuickFlightSection, k.key, value, file);
  }
}

}  // namespace alm::quickflight
