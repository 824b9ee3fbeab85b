// What the stand-in would start: the situation named in its configuration file and that flight's
// title, aircraft, position, altitude, heading and weather file.
#pragma once

#include <string>
#include <vector>

namespace standin {

struct FlightSummary {
  std::string situation;
  std::string title;
  std::string aircraft;
  std::string latitude;
  std::string longitude;
  std::string altitude;
  std::string heading;
  std::string weatherFile;
  bool flightFound = false;
  bool weatherFound = false;
};

// simFolder has no trailing backslash; configName is "FS2000.cfg" or "cfs2.cfg".
FlightSummary readFlightSummary(const std::string& simFolder, const std::string& configName);
std::vector<std::string> describe(const FlightSummary& summary);

}  // namespace standin
