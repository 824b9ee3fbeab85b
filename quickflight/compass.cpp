#include "quickflight/compass.h"

#include "quickflight/number_boxes.h"
#include "quickflight/quick_flight_context.h"
#include "quickflight/quick_flight_window.h"

namespace alm::quickflight {

void DrawCompassDial(QuickFlightContext&, Alm4&) {}

void DrawHeadingNeedle(QuickFlightContext&, Alm4&) {}

void DrawAirportBearingPointer(QuickFlightContext&, Alm4&) {}

void ShowHeading(QuickFlightContext&, Alm4&, float) {}

void HeadingBoxGotFocus(QuickFlightContext&, Alm4& window) { EmptyNumberBox(window.hdgTEXT); }

void HeadingBoxKeyDown(QuickFlightContext&, Alm4&, ui::KeyEvent& e) { KeepDigitKeysOnly(e); }

void ApplyTypedHeading(QuickFlightContext&, Alm4&) {}

void DragHeadingNeedle(QuickFlightContext&, Alm4&, const ui::MouseEvent&) {}

}  // namespace alm::quickflight
