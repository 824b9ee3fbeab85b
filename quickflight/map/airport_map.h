// Airport_Map and VOR_Draw: the airport map's bounds around the chosen airport, and its drawing:
// range rings and label, the airports and VOR stations in view (recorded in the map's station
// table), the chosen airport with its runways, the picked station and the aircraft icon turned to
// the heading. x and y are map units; latitudes and longitudes degrees.
#pragma once

#include <string>

namespace alm::quickflight {

class Alm4;
class QuickFlightContext;

// The four bounds for the chosen airport and the current range.
void ComputeMapBounds(QuickFlightContext& program);

// Refreshes the icon names from the aircraft type, shows the north icon, clears and draws the map
// whole; the icon stays where it is.
void ResetAirportMap(QuickFlightContext& program, Alm4& window);
// Clears and draws the map whole, turns the icon to the heading's sector and centres it on (x, y).
void DrawAircraftOnMap(QuickFlightContext& program, Alm4& window, float x, float y);
// Centres the icon on (x, y) and refreshes the map; draws nothing.
void PlaceAircraftIcon(QuickFlightContext& program, Alm4& window, float x, float y);
// Does nothing; several callers invoke it next to the icon placement.
void EmptyMapProcedure(QuickFlightContext& program, Alm4& window);
// Draws over what is there: rings, airports and stations in view, labels, and the runways at short
// ranges.
void DrawAirportMap(QuickFlightContext& program, Alm4& window);
// Joins the chosen airport's reciprocal runway ends and, at short ranges, labels the ends.
void DrawRunways(QuickFlightContext& program, Alm4& window);
void DrawAirportSymbol(QuickFlightContext& program, Alm4& window, float latitude, float longitude);
void DrawSelectedAirportSymbol(QuickFlightContext& program, Alm4& window, float latitude, float longitude);
// Stores the station in the map's station table, draws its hexagon and counts it.
void DrawVorStation(QuickFlightContext& program, Alm4& window, float latitude, float longitude,
                    const std::string& ident, const std::string& name, float frequency);
// The hexagon of the picked station; stores nothing.
void DrawSelectedVor(QuickFlightContext& program, Alm4& window, float latitude, float longitude);

}  // namespace alm::quickflight
