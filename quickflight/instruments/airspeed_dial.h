// Airspeed_Indicator: the airspeed dial, a needle on the light aircraft's or the heavy jet's
// airspeed indicator, set by dragging the needle or typing into the box under the dial. The scales
// are in airspeed_scale.h.
#pragma once

#include "ui/events.h"

namespace alm::quickflight {

class Alm4;
class QuickFlightContext;

// Shows the dial once an airport is set, loads the picture of the type and the time (which wipes
// the needle) and refreshes it.
void DrawAirspeedDial(QuickFlightContext& program, Alm4& window);
// The needle from its stored outer end to the middle, and the hub, in the colours of the time.
void DrawAirspeedNeedle(QuickFlightContext& program, Alm4& window);
// The current airspeed on the dial (which holds its picture already) and in the box, and the
// readiness rule with the Airspeed flag.
void ShowAirspeed(QuickFlightContext& program, Alm4& window);

// The airspeed brought into the range of the aircraft type; another type text leaves it.
void ClampAirspeedIntoType(QuickFlightContext& program, const Alm4& window);

// asiTEXT: emptied on focus, digit keys only, and the typed-airspeed rule when it loses the focus.
void AirspeedBoxGotFocus(QuickFlightContext& program, Alm4& window);
void AirspeedBoxKeyDown(QuickFlightContext& program, Alm4& window, ui::KeyEvent& e);
void ApplyTypedAirspeed(QuickFlightContext& program, Alm4& window);

// asi mouse move, in dial pixels: with exactly the left button held the needle follows the pointer.
void DragAirspeedNeedle(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e);

}  // namespace alm::quickflight
