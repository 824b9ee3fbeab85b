// The airport search: every change of the search box fills the airport list with the airports whose
// display key holds the typed text, while the window stays live; Set (its button, or Enter in the
// box) makes the listed airport the chosen one with its runway ends; a click in the runway list
// chooses a runway end.
#pragma once

#include "ui/events.h"

namespace alm::quickflight {

class Alm4;
class QuickFlightContext;

// AptTEXT change: the search, typed or written by the program.
void SearchAirports(QuickFlightContext& program, Alm4& window);
// AptTEXT focus gained: the whole text selected, and the not-found warning may show again.
void SearchBoxGotFocus(QuickFlightContext& program, Alm4& window);
// AptTEXT key press: Enter sets the listed airport unless a search runs.
void SearchBoxKeyPress(QuickFlightContext& program, Alm4& window, ui::KeyPressEvent& e);
// aptCOMBO focus gained: Set is enabled.
void AirportListGotFocus(QuickFlightContext& program, Alm4& window);
// Set: the airport that the airport list shows becomes the chosen airport.
void SetAirport(QuickFlightContext& program, Alm4& window);
// rwyCOMBO click: the runway end of the list's text becomes the chosen one.
void ChooseRunway(QuickFlightContext& program, Alm4& window);

}  // namespace alm::quickflight
