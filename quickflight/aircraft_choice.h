// The quick flight's aircraft, which the user picks in the list chooser.
#pragma once

#include <string>

namespace alm::quickflight {

class QuickFlightContext;

// The chooser's delivery in mode "Aircraft": the title becomes the quick flight's aircraft.
void DeliverAircraft(QuickFlightContext& program, const std::string& title);
// Counts the aircraft as chosen and enables the quick-flight window's OK once every choice is made.
void MarkAircraftChosen(QuickFlightContext& program);

}  // namespace alm::quickflight
