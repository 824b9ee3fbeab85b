// The arithmetic of the map pick: the bearing of a map point from the airport, its reciprocal,
// a position's hemisphere, degrees, minutes and seconds, the read-out under the map and the
// points of the heading dial's bearing pointer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quickflight/base/map_interaction_state.h"

namespace alm::quickflight {

// The true bearing in degrees, clockwise from the top of the map, of a point dx to the right and
// dy upward of the centre; empty for the centre itself, which has no bearing.
std::optional<float> PickBearing(float dx, float dy);
// The bearing the other way round.
float ReciprocalOf(float bearing);

struct AngleParts {
  std::string hemisphere;
  float degrees = 0;
  float minutes = 0;
  float seconds = 0;
};
// |angle| cut into whole degrees, minutes and seconds (never rounded up: 59.9 seconds give 59); the
// positive hemisphere letter above 0, the negative one for 0 and below.
AngleParts PartsOf(float angle, const char* positive, const char* negative);

// "045 deg 012.3 nm to KJFK    -    Pos N 40°28'04" W 073°58'55"" (the degree sign in Windows-1252),
// the distance with that decimal separator.
std::string PositionReadOut(const MapPickState& pick, const std::string& airportIcao,
                            std::string_view decimalSeparator);

// The pointer's tail toward the start position at that bearing from the airport and its tip
// toward the airport, on a dial of that drawing width.
void PlaceBearingPointer(MapPickState& pick, float bearing, double dialWidth);

}  // namespace alm::quickflight
