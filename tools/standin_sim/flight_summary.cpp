#include "tools/standin_sim/flight_summary.h"

#include <windows.h>

namespace standin {

namespace {

constexpr DWORD kIniValueLength = 512;
constexpr const char* kMissing = "(none)";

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
  summary.latitude = readIni(flightPath, "SimVars.0", "Latitude");
  summary.longitude = readIni(flightPath, "SimVars.0", "Longitude");
  summary.altitude = readIni(flightPath, "SimVars.0", "Altitude");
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
      "Position: " + orMissing(summary.latitude) + "  " + orMissing(summary.longitude),
      "Altitude: " + orMissing(summary.altitude),
      "Weather: " + orMissing(summary.weatherFile) + weatherState,
  };
}

}  // namespace standin
