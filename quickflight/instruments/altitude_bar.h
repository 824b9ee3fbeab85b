// Altitude_Bar: the altitude bar, on which the user drags the aircraft icon or types a number to
// choose the start altitude between the chosen airport's elevation and 30000 feet, its number box,
// and the two lists whose click redraws the instruments (the aircraft type and the time of day).
#pragma once

#include "ui/events.h"

namespace alm::quickflight {

class Alm4;
class QuickFlightContext;

// Chooses the pictures by the type and the time, recomputes the scale from the airport's
// elevation and places the background and the icon; does not move the icon.
void DrawAltitudeBar(QuickFlightContext& program, Alm4& window);
// y in pixels from the bar's top: the altitude, the icon's place and the number box.
void SetAltitudeFromBar(QuickFlightContext& program, Alm4& window, float y);
// The bar placed at the current altitude, which is clamped to the airport's elevation again.
void PlaceAltitudeBar(QuickFlightContext& program, Alm4& window);

// altacft's and altBG's mouse events, in twips from the element's corner.
void AltitudeIconMouseDown(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e);
void AltitudeIconMouseMove(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e);
void AltitudeIconMouseUp(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e);
void AltitudeBackgroundMouseDown(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e);
void AltitudeBackgroundMouseMove(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e);
void AltitudeBackgroundMouseUp(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e);

// altTEXT: emptied on focus, digit keys only, and the typed-altitude rule when it loses the focus
// (also run by the window's load).
void AltitudeBoxGotFocus(QuickFlightContext& program, Alm4& window);
void AltitudeBoxKeyDown(QuickFlightContext& program, Alm4& window, ui::KeyEvent& e);
void ApplyTypedAltitude(QuickFlightContext& program, Alm4& window);

// The bar's scale at a bar height of h pixels: the bar position that shows an altitude, and the
// altitude at a bar position (30000 feet at the top and above it), before the ground's clamp.
float AltitudeBarPosition(int altitude, float h);
int AltitudeAtBarPosition(float y, float h);

// The list-click sequences: acftCOMBO's with the map steps, timeCOMBO's without.
void ClickAircraftType(QuickFlightContext& program, Alm4& window);
void ClickTimeOfDay(QuickFlightContext& program, Alm4& window);

}  // namespace alm::quickflight
