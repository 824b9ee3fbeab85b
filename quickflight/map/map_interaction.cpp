/*
 * Handles the airport map's mouse and zoom input. Left-button drags on the map or the icon go
 * through PickPosition, which moves the marker and derives bearing and distance from the map's
 * centre. It stores the start position, updates the read-out and compass, and sets the Position
 * flag. A release stores the clamped marker and redraws the map with the turned icon. A right
 * press picks the nearest station and its magnetic course. Icon events are first converted to map
 * units. Zoom changes rescale the range and rerun the pick at the stored marker.
 */
#include "quickflight/map/map_interaction.h"

#include <algorithm>

#include "common/message_table.h"
#include "common/message_window.h"
#include "common/picture_buttons.h"
#include "quickflight/map/airport_map.h"
#include "quickflight/instruments/compass.h"
#include "quickflight/base/map_geometry.h"
#include "quickflight/base/navigation.h"
#include "quickflight/window/quick_flight_buttons.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_window.h"
#include "quickflight/window/readiness.h"
#include "quickflight/base/start_position.h"

namespace alm::quickflight {
namespace {

namespace b = alm4_buttons;

// Ranges are 5 times powers of two (5, 10 … 160), so halving and doubling hit the limits exactly
// and the == tests in ZoomIn and ZoomOut see them.
constexpr float kNearestRange = 5;    // nautical miles
constexpr float kFarthestRange = 160;
constexpr float kZoomInFactor = 0.5F;
constexpr float kZoomOutFactor = 2;

// The icon's own point in twips, as a point of the map beneath it.
ui::MouseEvent OnTheMap(QuickFlightContext& program, const Alm4& window, const ui::MouseEvent& e) {
  const double twipsPerPixel = program.ui().twipsPerPixel();
  ui::MouseEvent onMap = e;
  // Twips become icon pixels, then map units, offset by the icon's corner; at 15 twips per pixel,
  // e.x = 150 is 10 icon pixels in.
  onMap.x = e.x / twipsPerPixel * window.aptmap.mouseUnitsPerPixelX() + window.Image1.left();
  onMap.y = e.y / twipsPerPixel * window.aptmap.mouseUnitsPerPixelY() + window.Image1.top();
  return onMap;
}

// Steps 6 and 7 of the pick: the start position and its parts, where the map shows that bearing
// and distance from the airport.
void StoreStartPosition(QuickFlightContext& program, float bearing) {
  MapPickState& pick = program.pick;
  const ChosenAirport& airport = program.airport;
  // Uses pick.startDistance, so PickPosition must set the distance before calling this.
  const MapPosition start = PositionOnMap(airport.airportLat, airport.airportLon, bearing, pick.startDistance);
  pick.startLat = start.lat;
  pick.startLon = start.lon;
  const AngleParts latitude = PartsOf(pick.startLat, "N", "S");
  pick.startLatHemisphere = latitude.hemisphere;
  pick.startLatDeg = latitude.degrees;
  pick.startLatMin = latitude.minutes;
  pick.startLatSec = latitude.seconds;
  const AngleParts longitude = PartsOf(pick.startLon, "E", "W");
  pick.startLonHemisphere = longitude.hemisphere;
  pick.startLonDeg = longitude.degrees;
  pick.startLonMin = longitude.minutes;
  pick.startLonSec = longitude.seconds;
}

// A drag or a release beyond the map's edge stays at the edge: the icon stops there, and the start
// position never lies off the map the user sees.
ui::MouseEvent OnTheMapSquare(const Alm4& window, const ui::MouseEvent& e) {
  ui::MouseEvent kept = e;
  // A drag to x = -20 is kept at 0; one past the right edge stays at scaleWidth.
  kept.x = std::clamp(e.x, 0.0, window.aptmap.scaleWidth());
  kept.y = std::clamp(e.y, 0.0, window.aptmap.scaleHeight());
  return kept;
}

void ShowReadOut(QuickFlightContext& program, Alm4& window) {
  // No read-out until an airport is set, since it names the airport's ICAO code.
  if (!program.airport.airportIsSet) return;
  window.infoTEXT.setCaption(PositionReadOut(program.pick, program.airport.airportIcao,
                                                  program.platform().decimalSeparator()));
  window.infoTEXT.refresh();
}

void ShowBearingPointer(QuickFlightContext& program, Alm4& window, float bearing) {
  // Reloading the dial picture wipes both arrows, so the pointer is placed after it and both
  // arrows are then drawn again; the needle comes from its stored points.
  DrawCompassDial(program, window);
  PlaceBearingPointer(program.pick, bearing, window.hdg.scaleWidth());
  DrawAirportBearingPointer(program, window);
  DrawHeadingNeedle(program, window);
}

void SetZoomButton(QuickFlightContext& program, Alm4& window, std::size_t button, short state) {
  // The buttons are repainted so the new state shows at once.
  common::SetButtonState(program.alm4Buttons[button], state);
  PaintAlm4Buttons(program, window);
}

// What both zoom buttons do once the range has changed: the map for the new range, and the start
// position again for the marker's place at the new scale.
void ShowNewRange(QuickFlightContext& program, Alm4& window) {
  const QuickFlightState& qf = program.quickFlight;
  // Bounds come first because the drawing and the pick both rely on the new range.
  ComputeMapBounds(program);
  DrawAircraftOnMap(program, window, qf.markerX, qf.markerY);
  PickPosition(program, window, qf.markerX, qf.markerY);
}

}  // namespace

void MapMouseDown(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e) {
  // Left press resets the map to the north icon; right press picks a station at the same point.
  if (e.button == ui::kLeftButton) {
    ResetAirportMap(program, window);
  } else if (e.button == ui::kRightButton) {
    PickStation(program, window, static_cast<float>(e.x), static_cast<float>(e.y));
  }
}

void MapMouseMove(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e) {
  // Only a move with the left button reported moves the marker.
  if (e.button != ui::kLeftButton) return;
  const ui::MouseEvent kept = OnTheMapSquare(window, e);
  PickPosition(program, window, static_cast<float>(kept.x), static_cast<float>(kept.y));
}

void MapMouseUp(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e) {
  if (e.button != ui::kLeftButton) return;
  const ui::MouseEvent kept = OnTheMapSquare(window, e);
  QuickFlightState& qf = program.quickFlight;
  // The marker is stored before drawing so the icon is centred on the released point.
  qf.markerX = static_cast<float>(kept.x);
  qf.markerY = static_cast<float>(kept.y);
  DrawAircraftOnMap(program, window, qf.markerX, qf.markerY);
}

void IconMouseDown(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e) {
  // The converted event makes a press on the icon act as a press on the map point beneath it.
  MapMouseDown(program, window, OnTheMap(program, window, e));
}

void IconMouseMove(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e) {
  MapMouseMove(program, window, OnTheMap(program, window, e));
}

void IconMouseUp(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e) {
  MapMouseUp(program, window, OnTheMap(program, window, e));
}

// A pick on the centre has no bearing: the pick then ends there, the marker moved, the rest as it
// was.
void PickPosition(QuickFlightContext& program, Alm4& window, float x, float y) {
  QuickFlightState& qf = program.quickFlight;
  qf.markerX = x;
  qf.markerY = y;
  PlaceAircraftIcon(program, window, qf.markerX, qf.markerY);
  const auto width = static_cast<float>(window.aptmap.scaleWidth());
  const auto height = static_cast<float>(window.aptmap.scaleHeight());
  // Screen y grows downward, so height/2 - y points up; on a 200-by-200 map, (150, 50) gives dx 50
  // and dy 50.
  const std::optional<float> bearing = PickBearing(x - width / 2, height / 2 - y);
  // A zero width would divide the distance below by zero.
  if (!bearing || width <= 0) return;
  MapPickState& pick = program.pick;
  pick.reciprocalBearing = ReciprocalOf(*bearing);
  // Half the map's width is the range.
  pick.startDistance = 2 * program.map.mapRange * PlaneDistance(x, width / 2, y, height / 2) / width;
  StoreStartPosition(program, *bearing);
  ShowReadOut(program, window);
  ShowBearingPointer(program, window, *bearing);
  // Passes the Position flag to the readiness rule after the start position is stored.
  ApplyReadinessRule(program, window, &ReadinessFlags::position);
}

// With no station on the map the pick takes entry 0, whatever an earlier drawing left there.
void PickStation(QuickFlightContext& program, Alm4& window, float x, float y) {
  MapVorState& stations = program.mapVors;
  const QuickFlightState& qf = program.quickFlight;
  stations.selectedVorIndex = NearestVor(stations, x, y);
  stations.selectedVor = stations.mapVorTable.at(static_cast<std::size_t>(stations.selectedVorIndex));
  // ResetAirportMap leaves the north icon; the final DrawAircraftOnMap redraws the map whole and
  // turns the icon to the heading at the marker.
  ResetAirportMap(program, window);
  PlaceAircraftIcon(program, window, qf.markerX, qf.markerY);
  EmptyMapProcedure(program, window);
  DrawAircraftOnMap(program, window, qf.markerX, qf.markerY);
  common::ShowMessage(program, common::MessageKind::Information, common::kMessageStationChosen);
  const MapPickState& pick = program.pick;
  // Uses the stored start position, so the course runs from the last position pick to the station,
  // corrected by the map's magnetic variation.
  program.pick.vorCourse = MagBearing(pick.startLat, pick.startLon, stations.selectedVor.latitude,
                                      stations.selectedVor.longitude, program.navigation.mapMagVariation);
}

void ZoomIn(QuickFlightContext& program, Alm4& window) {
  // A click the rule rejects changes nothing.
  if (!common::ApplyClickRule(program, program.alm4Buttons[b::ZoomIn])) return;
  float& range = program.map.mapRange;
  // At 5 the range stays; 10 × 0.5 = 5 then disables zoom-in.
  if (range > kNearestRange) range *= kZoomInFactor;
  if (range == kNearestRange) SetZoomButton(program, window, b::ZoomIn, common::kButtonDisabled);
  // After any zoom-in below 160, zoom-out is enabled again.
  if (range < kFarthestRange) SetZoomButton(program, window, b::ZoomOut, common::kButtonEnabled);
  ShowNewRange(program, window);
}

void ZoomOut(QuickFlightContext& program, Alm4& window) {
  if (!common::ApplyClickRule(program, program.alm4Buttons[b::ZoomOut])) return;
  float& range = program.map.mapRange;
  // 80 × 2 = 160 disables zoom-out; at 160 the range is left as it is.
  if (range < kFarthestRange) range *= kZoomOutFactor;
  if (range == kFarthestRange) SetZoomButton(program, window, b::ZoomOut, common::kButtonDisabled);
  // Once the range is above 5, zoom-in is enabled again.
  if (range > kNearestRange) SetZoomButton(program, window, b::ZoomIn, common::kButtonEnabled);
  ShowNewRange(program, window);
}

}  // namespace alm::quickflight
