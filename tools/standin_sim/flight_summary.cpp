#include "tools/standin_sim/flight_summary.h"

#include <windows.h>

#include "tools/standin_sim/flight_forms.h"

namespace standin {

namespace {

constexpr DWORD kIniValueLength = 512;
constexpr const char* kMissing = "(none)";
constexpr const char* kUnreadable = "  (unreadable)";
// A flight keeps its aircraft's place in one of two forms: the simulator's own section, or the
// section of the older form that quick flights are written in.
constexpr const char* kOwnFormSection = "SimVars.0";
constexpr const char* kOlderFormSection = "Plane";

std::string readIni(const std::string& file, const char* section, const char* key) {
  char value[kIniValueLength] = "";
  GetPrivateProfileStringA(section, key, "", value, kIniValueLength, file.c_str());
  return value;
}

bool fileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string orMissing(const std::string& text) { return text.empty() ? kMissing : text; }

void readFlight(const std::string& flightPath, FlightSummary& summary) {
  summary.flightFound = fileExists(flightPath);
  summary.title = readIni(flightPath, "MAIN", "Title");
  summary.aircraft = readIni(flightPath, "PLANE", "AIRCRAFT");
  const char* section = readIni(flightPath, kOwnFormSection, "Latitude").empty() ? kOlderFormSection : kOwnFormSection;
  summary.latitude = readIni(flightPath, section, "Latitude");
  summary.longitude = readIni(flightPath, section, "Longitude");
  summary.altitude = readIni(flightPath, section, "Altitude");
  summary.heading = readIni(flightPath, section, "Heading");
}

// A value the simulator could not read is marked; a missing one shows as missing.
std::string checked(const std::string& text, bool readable) {
  return orMissing(text) + (text.empty() || readable ? "" : kUnreadable);
}

}  // namespace

FlightSummary readFlightSummary(const std::string& simFolder, const std::string& configName) {
  FlightSummary summary;
  summary.situation = readIni(simFolder + "\\" + configName, "PREFS", "SITUATION");
  if (summary.situation.empty()) return summary;
  std::string base = simFolder + "\\" + summary.situation;
  readFlight(base + ".FLT", summary);
  summary.weatherFile = summary.situation + ".WX";
  summary.weatherFound = fileExists(base + ".WX");
  return summary;
}

std::vector<std::string> describe(const FlightSummary& summary) {
  std::string flightState = summary.flightFound ? "" : "  (flight file missing)";
  std::string weatherState = summary.weatherFound ? "" : "  (missing)";
  return {
      "Situation: " + orMissing(summary.situation) + flightState,
      "Title: " + orMissing(summary.title),
      "Aircraft: " + orMissing(summary.aircraft),
      "Position: " + checked(summary.latitude, isPositionText(summary.latitude, 'N', 'S')) + "  " +
          checked(summary.longitude, isPositionText(summary.longitude, 'E', 'W')),
      "Altitude: " + checked(summary.altitude, isAltitudeText(summary.altitude)),
      "Heading: " + checked(summary.heading, isHeadingText(summary.heading)),
      "Weather: " + orMissing(summary.weatherFile) + weatherState,
  };
}

}  // namespace standin
