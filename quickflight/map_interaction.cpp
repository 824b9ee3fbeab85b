#include "quickflight/map_interaction.h"

#include "quickflight/quick_flight_context.h"
#include "quickflight/quick_flight_window.h"

namespace alm::quickflight {

void MapMouseDown(QuickFlightContext&, Alm4&, const ui::MouseEvent&) {}

void MapMouseMove(QuickFlightContext&, Alm4&, const ui::MouseEvent&) {}

void MapMouseUp(QuickFlightContext&, Alm4&, const ui::MouseEvent&) {}

void IconMouseDown(QuickFlightContext&, Alm4&, const ui::MouseEvent&) {}

void IconMouseMove(QuickFlightContext&, Alm4&, const ui::MouseEvent&) {}

void IconMouseUp(QuickFlightContext&, Alm4&, const ui::MouseEvent&) {}

void PickPosition(QuickFlightContext&, Alm4&, float, float) {}

void PickStation(QuickFlightContext&, Alm4&, float, float) {}

void ZoomIn(QuickFlightContext&, Alm4&) {}

void ZoomOut(QuickFlightContext&, Alm4&) {}

}  // namespace alm::quickflight
