#include "quickflight/quick_flight_settings.h"

#include <string>

#include "common/ini_files.h"
#include "quickflight/quick_flight_context.h"
#include "quickflight/quick_flight_window.h"

namespace alm::quickflight {
namespace {

struct SavedKey {
  const char* key;
  std::string SavedQuickFlight::*value;
};

// In the order of the section, as the OK writes it.
constexpr SavedKey kSavedKeys[] = {
    {"Time", &SavedQuickFlight::time},
    {"Season", &SavedQuickFlight::season},
    {"AircraftType", &SavedQuickFlight::aircraftType},
    {"AircraftName", &SavedQuickFlight::aircraftName},
    {"Altitude", &SavedQuickFlight::altitude},
    {"Heading", &SavedQuickFlight::heading},
    {"Airspeed", &SavedQuickFlight::airspeed},
};

}  // namespace

void LoadQuickFlightSettings(QuickFlightContext& program) {
  const std::string file = program.settingsFile();
  for (const SavedKey& k : kSavedKeys) {
    program.savedQuickFlight.*k.value = common::ReadIniString(program.platform(), kQuickFlightSection, k.key, file);
  }
}

void SaveQuickFlightSettings(QuickFlightContext&, Alm4&) {}

}  // namespace alm::quickflight
