// The list chooser's mode and what it hands back to its openers.
#pragma once

#include <string>

namespace alm::scenarios {

struct ChooserState {
  // "Flight", "Weather", "Flight-Scn", "Weather-Scn", "Aircraft" or "Aircraft-Req".
  std::string ListMode;
  bool ChooserAccepted = false;  // false after the user cancelled
  std::string RequiredAircraft;  // the title chosen for a scenario's missing aircraft
};

}  // namespace alm::scenarios
