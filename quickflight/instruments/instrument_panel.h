// What the altitude bar and the two dials share: the aircraft type and the time of day as their
// lists show them, the rounding to whole numbers, the dials' geometry and needle colours, and the
// loading of their pictures.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gfx/color.h"
#include "quickflight/base/airspeed_scale.h"

namespace alm::ui {
class Image;
class PictureBox;
}  // namespace alm::ui

namespace alm::quickflight {

class Alm4;
class QuickFlightContext;

inline constexpr std::string_view kLightAircraftText = "Lt Aircraft";
inline constexpr std::string_view kHeavyAircraftText = "Hvy Aircraft";
inline constexpr std::string_view kDawnText = "Dawn";
inline constexpr std::string_view kDuskText = "Dusk";
inline constexpr std::string_view kNightText = "Night";

// The type the aircraft list shows; none while it shows neither.
std::optional<AircraftType> ChosenAircraftType(const Alm4& window);
// The dials' night look, under red lighting, is for "Night" and "Dusk"; every other time gets the
// day look.
bool DialsAtNight(const Alm4& window);

// The nearest whole number, halves going to the even neighbour (2.5 gives 2, 3.5 gives 4). Beyond
// the range of int it gives the nearest end; not a number gives 0.
int RoundHalfEven(double v);

// Degrees to radians, as the dials' trigonometry takes them.
inline constexpr double kRadiansPerDegree = 0.017453292519943278;
inline constexpr float kFullCircleDegrees = 360;
// The dials are drawn for 124 pixels; their lengths are fractions of the dial's width over this.
inline constexpr double kDialDesignWidth = 124;

// A dial angle (0 straight up, clockwise) as a screen angle (0 pointing right, clockwise on a
// screen whose y grows downward).
float ScreenAngleOf(float dialAngle);

// The direction of a pointer offset (dx to the right, dy upward) from a dial's middle, in degrees
// clockwise from straight up, 0 to below 360; 0 for no offset.
double PointerDirection(double dx, double dy);

struct DialPoint {
  int x = 0;
  int y = 0;
  bool operator==(const DialPoint&) const = default;
};
// The point designLength (in pixels of the 124-pixel design) from the middle of a dial of width w
// along the screen angle.
DialPoint PointAlong(double designLength, float screenAngle, double w);

// Both dials' needles and hubs, in the day look and under the night lighting.
struct NeedleLook {
  gfx::Color line;  // the needle and the hub's outline
  gfx::Color hub;   // the hub's fill
};
inline constexpr NeedleLook kDayNeedle{gfx::Rgb(223, 223, 223), gfx::Rgb(196, 196, 196)};
inline constexpr NeedleLook kNightNeedle{gfx::Rgb(231, 173, 195), gfx::Rgb(161, 42, 74)};
inline constexpr int kNeedlePenWidth = 2;
const NeedleLook& NeedleLookOf(const Alm4& window);

// The picture as the dial's background, which wipes everything drawn on it. A picture that is
// missing or unreadable, or none chosen yet, leaves the dial black, so that its needle still shows the value.
void LoadDialPicture(QuickFlightContext& program, ui::PictureBox& dial, const std::string& path);
// A dial's pictures for one aircraft type: the day look and the night look.
struct DialPictures {
  AircraftType type;
  const char* day;
  const char* night;
};
// Shows the dial once the first airport is set, with its picture for the chosen type and the time
// of day (DialsAtNight). While the list shows no type the dial keeps the picture last chosen, which
// file holds as a full path.
void DrawDialPicture(QuickFlightContext& program, Alm4& window, ui::PictureBox& dial,
                     std::span<const DialPictures> pictures, std::string& file);
// The picture of an image element; a missing one leaves the element empty, still taking the mouse.
void LoadElementPicture(QuickFlightContext& program, ui::Image& image, const std::string& path);

}  // namespace alm::quickflight
