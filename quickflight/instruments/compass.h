// Compass: the heading dial, a compass card on which the user sets the true heading by dragging
// an arrow-shaped needle or typing into the box under the dial, with the bearing pointer from the
// start position toward the airport that the map pick computes.
#pragma once

#include "quickflight/instruments/instrument_panel.h"
#include "ui/events.h"

namespace alm::quickflight {

class Alm4;
class QuickFlightContext;

// The arrow that both the needle and the bearing pointer are drawn as, on a dial w pixels wide: the
// tip 38 design pixels along the screen angle, two barbs 28 along the angle -15 and +15, the tail
// 38 along the opposite angle.
struct DialArrow {
  DialPoint tip;
  DialPoint barb1;
  DialPoint barb2;
  DialPoint tail;
};
DialArrow ArrowAlong(float screenAngle, double w);

// Shows the dial once an airport is set, loads the card of the type and the time (which wipes both arrows) and refreshes
// it.
void DrawCompassDial(QuickFlightContext& program, Alm4& window);
// The needle from its stored points and its hub, in the colours of the time.
void DrawHeadingNeedle(QuickFlightContext& program, Alm4& window);
// The bearing pointer from its stored points, in the colour of the time.
void DrawAirportBearingPointer(QuickFlightContext& program, Alm4& window);
// The dial redrawn with the needle along h (degrees) and the pointer where it was; the readiness
// rule with the Heading flag. The caller has written the box and the heading.
void ShowHeading(QuickFlightContext& program, Alm4& window, float h);

// hdgTEXT: emptied on focus, digit keys only, and the typed-heading rule when it loses the focus.
void HeadingBoxGotFocus(QuickFlightContext& program, Alm4& window);
void HeadingBoxKeyDown(QuickFlightContext& program, Alm4& window, ui::KeyEvent& e);
void ApplyTypedHeading(QuickFlightContext& program, Alm4& window);

// hdg mouse move, in dial pixels: with exactly the left button held the needle follows the
// pointer; every move redraws the map.
void DragHeadingNeedle(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e);

}  // namespace alm::quickflight
