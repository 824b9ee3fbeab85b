#include "quickflight/airport_map.h"

#include "quickflight/quick_flight_context.h"
#include "quickflight/quick_flight_window.h"

namespace alm::quickflight {

void ComputeMapBounds(QuickFlightContext&) {}

void ResetAirportMap(QuickFlightContext&, Alm4&) {}

void DrawAircraftOnMap(QuickFlightContext&, Alm4&, float, float) {}

void PlaceAircraftIcon(QuickFlightContext&, Alm4&, float, float) {}

void EmptyMapProcedure(QuickFlightContext&, Alm4&) {}

void DrawAirportMap(QuickFlightContext&, Alm4&) {}

void DrawRunways(QuickFlightContext&, Alm4&) {}

void DrawAirportSymbol(QuickFlightContext&, Alm4&, float, float) {}

void DrawSelectedAirportSymbol(QuickFlightContext&, Alm4&, float, float) {}

void DrawVorStation(QuickFlightContext&, Alm4&, float, float, const std::string&, const std::string&, float) {}

void DrawSelectedVor(QuickFlightContext&, Alm4&, float, float) {}

}  // namespace alm::quickflight
