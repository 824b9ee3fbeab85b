#include "quickflight/altitude_bar.h"

#include "quickflight/number_boxes.h"
#include "quickflight/quick_flight_context.h"
#include "quickflight/quick_flight_window.h"

namespace alm::quickflight {

void DrawAltitudeBar(QuickFlightContext&, Alm4&) {}

void SetAltitudeFromBar(QuickFlightContext&, Alm4&, float) {}

void PlaceAltitudeBar(QuickFlightContext&, Alm4&) {}

void AltitudeIconMouseDown(QuickFlightContext&, Alm4&, const ui::MouseEvent&) {}

void AltitudeIconMouseMove(QuickFlightContext&, Alm4&, const ui::MouseEvent&) {}

void AltitudeIconMouseUp(QuickFlightContext&, Alm4&, const ui::MouseEvent&) {}

void AltitudeBackgroundMouseDown(QuickFlightContext&, Alm4&, const ui::MouseEvent&) {}

void AltitudeBackgroundMouseMove(QuickFlightContext&, Alm4&, const ui::MouseEvent&) {}

void AltitudeBackgroundMouseUp(QuickFlightContext&, Alm4&, const ui::MouseEvent&) {}

void AltitudeBoxGotFocus(QuickFlightContext&, Alm4& window) { EmptyNumberBox(window.altTEXT); }

void AltitudeBoxKeyDown(QuickFlightContext&, Alm4&, ui::KeyEvent& e) { KeepDigitKeysOnly(e); }

void ApplyTypedAltitude(QuickFlightContext&, Alm4&) {}

void ClickAircraftType(QuickFlightContext&, Alm4&) {}

void ClickTimeOfDay(QuickFlightContext&, Alm4&) {}

}  // namespace alm::quickflight
