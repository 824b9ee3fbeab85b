#include "quickflight/airspeed_dial.h"

#include "quickflight/number_boxes.h"
#include "quickflight/quick_flight_context.h"
#include "quickflight/quick_flight_window.h"

namespace alm::quickflight {

void DrawAirspeedDial(QuickFlightContext&, Alm4&) {}

void DrawAirspeedNeedle(QuickFlightContext&, Alm4&) {}

void ShowAirspeed(QuickFlightContext&, Alm4&) {}

void AirspeedBoxGotFocus(QuickFlightContext&, Alm4& window) { EmptyNumberBox(window.asiTEXT); }

void AirspeedBoxKeyDown(QuickFlightContext&, Alm4&, ui::KeyEvent& e) { KeepDigitKeysOnly(e); }

void ApplyTypedAirspeed(QuickFlightContext&, Alm4&) {}

void DragAirspeedNeedle(QuickFlightContext&, Alm4&, const ui::MouseEvent&) {}

}  // namespace alm::quickflight
