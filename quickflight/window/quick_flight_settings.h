// Section QUICK FLT of the settings file: the quick flight's choices as the OK saves them and as
// start-up reads them back into SavedQuickFlight.
#pragma once

#include <string_view>

#include "quickflight/base/saved_quick_flight.h"

namespace alm::quickflight {

class Alm4;
class QuickFlightContext;

inline constexpr char kQuickFlightSection[] = "QUICK FLT";

// Reads the seven keys, in the order Time, Season, AircraftType, AircraftName, Altitude, Heading,
// Airspeed; a missing key reads as the empty text.
void LoadQuickFlightSettings(QuickFlightContext& program);
// The seven saved values that a settings file of this text holds.
SavedQuickFlight SavedChoicesOfSettings(std::string_view settingsText);
// Writes the window's choices and the instruments' values in the same order.
void SaveQuickFlightSettings(QuickFlightContext& program, Alm4& window);

}  // namespace alm::quickflight
