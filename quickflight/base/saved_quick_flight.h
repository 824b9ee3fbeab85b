// The quick-flight choices saved by the last OK of an earlier run (section QUICK FLT of the
// settings file), read once at start-up and never refreshed: the window's load takes all seven,
// and every Set takes the heading and the airspeed again.
#pragma once

#include <string>

namespace alm::quickflight {

struct SavedQuickFlight {
  std::string aircraftType = {};  // "Lt Aircraft" or "Hvy Aircraft"
  std::string aircraftName = {};  // the simulator aircraft's title
  std::string season = {};        // "Spring", "Summer", "Fall" or "Winter"
  std::string time = {};          // "Dawn", "Mid-day", "Dusk" or "Night"
  std::string altitude = {};      // feet, "00000"
  std::string heading = {};       // whole degrees, "000"
  std::string airspeed = {};      // knots, "00000"
};

}  // namespace alm::quickflight
