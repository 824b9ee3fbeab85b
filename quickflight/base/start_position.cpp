/*
 * Does the map pick's arithmetic: it turns a map offset into a true bearing and its reciprocal,
 * splits an angle into hemisphere, degrees, minutes and seconds, builds the read-out text from a
 * MapPickState, and writes the bearing pointer's four points into that state. PlaceAlong scales
 * lengths drawn for a 124-pixel dial to the real width and sets each point around the dial's
 * centre.
 */
#include "quickflight/base/start_position.h"

#include <cmath>

#include "quickflight/base/flight_file_format.h"

namespace alm::quickflight {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943278;
constexpr float kQuarterTurn = 90;
constexpr float kHalfTurn = 180;
constexpr float kThreeQuarterTurn = 270;
constexpr float kFullTurn = 360;
constexpr float kSixty = 60;

// The bearing pointer's arrow on a dial drawn 124 pixels wide at design.
constexpr double kDialDesignWidth = 124;
constexpr double kArrowLength = 38;
constexpr double kBarbLength = 28;
constexpr float kBarbSpread = 15;

constexpr char kDegreeSign = '\xB0';  // Windows-1252

// Holds references, so that PlaceAlong writes straight into the pick's pixel fields.
struct Point {
  int& x;
  int& y;
};

// Halves to the even neighbour, as every real value that becomes a pixel.
int RoundedToPixel(double v) { return static_cast<int>(std::nearbyint(v)); }

void PlaceAlong(Point p, float angle, double length, double dialWidth) {
  const double radians = angle * kRadiansPerDegree;
  // A 38-pixel arrow on a dial drawn 248 pixels wide reaches 76 pixels from the centre.
  const double reach = length / kDialDesignWidth * dialWidth;
  p.x = RoundedToPixel(reach * std::cos(radians) + dialWidth / 2);
  p.y = RoundedToPixel(reach * std::sin(radians) + dialWidth / 2);
}

std::string PartsText(const AngleParts& parts, const char* degreePattern) {
  return parts.hemisphere + " " + FormatZeros(parts.degrees, degreePattern) + kDegreeSign +
         FormatZeros(parts.minutes, "00") + "'" + FormatZeros(parts.seconds, "00") + "\"";
}

}  // namespace

std::optional<float> PickBearing(float dx, float dy) {
  if (dy == 0) {
    if (dx > 0) return kQuarterTurn;
    if (dx < 0) return kThreeQuarterTurn;
    return std::nullopt;
  }
  // atan gives -90 to 90. A point below the centre is turned a half turn, and one above and to the
  // left a full turn: dx -1, dy 1 gives -45, then 315.
  auto bearing = static_cast<float>(std::atan(static_cast<double>(dx / dy)) / kRadiansPerDegree);
  if (dy < 0) {
    bearing += kHalfTurn;
  } else if (dx < 0) {
    bearing += kFullTurn;
  }
  return bearing;
}

float ReciprocalOf(float bearing) { return bearing < kHalfTurn ? bearing + kHalfTurn : bearing - kHalfTurn; }

AngleParts PartsOf(float angle, const char* positive, const char* negative) {
  const float a = std::fabs(angle);
  // Each part is cut, never rounded: 40.4678 leaves 0.4678, which gives 28.068 minutes and then
  // 4.08 seconds, so 40, 28 and 4.
  const float fraction = a - std::trunc(a);
  const float minutes = kSixty * fraction;
  const float seconds = kSixty * (minutes - std::trunc(minutes));
  // An angle of exactly 0 takes the negative letter, so the equator reads S and the prime meridian
  // reads W.
  return {angle > 0 ? positive : negative, std::trunc(a), std::trunc(minutes), std::trunc(seconds)};
}

std::string PositionReadOut(const MapPickState& pick, const std::string& airportIcao,
                            std::string_view decimalSeparator) {
  const AngleParts latitude{pick.startLatHemisphere, pick.startLatDeg, pick.startLatMin, pick.startLatSec};
  const AngleParts longitude{pick.startLonHemisphere, pick.startLonDeg, pick.startLonMin, pick.startLonSec};
  std::string distance = FormatZeros(pick.startDistance, "000.0");
  distance.replace(distance.find('.'), 1, decimalSeparator);
  return FormatZeros(pick.reciprocalBearing, "000") + " deg " + distance + " nm to " + airportIcao + "    -    Pos " + PartsText(latitude, "00") + " " + PartsText(longitude, "000");
}

// The screen angle a runs clockwise from the dial's right; the tip points the opposite way.
void PlaceBearingPointer(MapPickState& pick, float bearing, double dialWidth) {
  // A quarter turn back from the compass bearing gives the screen angle: bearing 0 gives 270,
  // straight up the dial, and bearing 100 gives 10.
  const float a = bearing < kQuarterTurn ? bearing + kThreeQuarterTurn : bearing - kQuarterTurn;
  const float t = a < kHalfTurn ? a + kHalfTurn : a - kHalfTurn;
  PlaceAlong({pick.ptrTailX, pick.ptrTailY}, a, kArrowLength, dialWidth);
  // The barbs lie 15 degrees to either side of the tip's direction at a shorter reach, which forms
  // the arrowhead.
  PlaceAlong({pick.ptrBarb1X, pick.ptrBarb1Y}, t - kBarbSpread, kBarbLength, dialWidth);
  PlaceAlong({pick.ptrBarb2X, pick.ptrBarb2Y}, t + kBarbSpread, kBarbLength, dialWidth);
  PlaceAlong({pick.ptrTipX, pick.ptrTipY}, t, kArrowLength, dialWidth);
}

}  // namespace alm::quickflight
