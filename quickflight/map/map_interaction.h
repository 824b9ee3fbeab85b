// The airport map's input: a drag with the left button picks the start position (read-out, bearing
// pointer, readiness), a right click picks the nearest VOR station, the aircraft icon passes its
// events on to the map, and the zoom buttons halve and double the range.
#pragma once

#include "ui/events.h"

namespace alm::quickflight {

class Alm4;
class QuickFlightContext;

// aptmap's mouse events; x and y in map units.
void MapMouseDown(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e);
void MapMouseMove(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e);
void MapMouseUp(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e);
// Image1's mouse events, in twips from the icon's corner: turned into the map's events.
void IconMouseDown(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e);
void IconMouseMove(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e);
void IconMouseUp(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e);

// The position pick at a map point: the marker, the start position, the read-out, the bearing
// pointer and the Position flag.
void PickPosition(QuickFlightContext& program, Alm4& window, float x, float y);
// The station pick: the station nearest the map point becomes the picked one.
void PickStation(QuickFlightContext& program, Alm4& window, float x, float y);

// ZoomInPIC and ZoomOutPIC clicks.
void ZoomIn(QuickFlightContext& program, Alm4& window);
void ZoomOut(QuickFlightContext& program, Alm4& window);

}  // namespace alm::quickflight
