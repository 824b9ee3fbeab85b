// The quick flight's aircraft: the window's aircraft button opens the list chooser on the installed
// aircraft's titles, and the chooser's OK delivers the chosen title back.
#pragma once

#include <string>

namespace alm::quickflight {

class Alm4;
class QuickFlightContext;

// selacftPIC click: the chooser on the aircraft's titles, once Set has enabled the button.
void SelectAircraft(QuickFlightContext& program, Alm4& window);
// The chooser's delivery for the quick flight: the title becomes the quick flight's aircraft and the
// window's aircraft label shows it.
void DeliverAircraft(QuickFlightContext& program, Alm4& window, const std::string& title);

}  // namespace alm::quickflight
