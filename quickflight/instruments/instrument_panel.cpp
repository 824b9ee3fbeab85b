/*
 * Implements the helpers shared by the altitude bar and both dials. It reads the aircraft type and
 * time of day from the window's lists, rounds half-even with clamping, and turns dial angles and
 * pointer offsets into screen directions and pixel points. It also loads dial and element
 * pictures. DrawDialPicture shows the dial, picks a picture path from the table when a type is
 * chosen, then loads it and refreshes. The loaders fall back to an empty picture when the path is
 * empty or the load fails.
 */
#include "quickflight/instruments/instrument_panel.h"

#include <cmath>
#include <limits>
#include <memory>

#include "common/picture_files.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_window.h"

namespace alm::quickflight {
namespace {

constexpr float kQuarterCircle = 90;
constexpr double kHalfCircle = 180;

// Linear search in which the first entry of the type wins; nullptr comes back when no entry
// matches.
const char* DialPictureFor(std::span<const DialPictures> pictures, AircraftType type, bool night) {
  for (const DialPictures& p : pictures) {
    if (p.type == type) return night ? p.night : p.day;
  }
  return nullptr;
}

}  // namespace

std::optional<AircraftType> ChosenAircraftType(const Alm4& window) {
  const std::string type = window.acftCOMBO.text();
  if (type == kLightAircraftText) return AircraftType::Light;
  if (type == kHeavyAircraftText) return AircraftType::Heavy;
  return std::nullopt;
}

bool DialsAtNight(const Alm4& window) {
  const std::string time = window.timeCOMBO.text();
  return time == kNightText || time == kDuskText;
}

int RoundHalfEven(double v) {
  // Not a number would fail both range comparisons below, so it is caught first.
  if (std::isnan(v)) return 0;
  // The default rounding mode takes halves to the even neighbour.
  const double whole = std::nearbyint(v);
  // Clamping before the cast keeps an out-of-range double from being converted to int; 3e9 gives
  // the int maximum.
  if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

float ScreenAngleOf(float dialAngle) {
  // Dial 0 (straight up) gives 270, which points up on a y-down screen; dial 90 gives 0 and dial
  // 180 gives 90.
  if (dialAngle >= kQuarterCircle) return dialAngle - kQuarterCircle;
  return dialAngle - kQuarterCircle + kFullCircleDegrees;
}

// Quadrants: (1, 1) gives 45; (-1, 1) gives -45 + 360 = 315; (1, -1) gives -45 + 180 = 135; (-1,
// -1) gives 45 + 180 = 225. With dy = 0, right gives 90 and left gives 270.
double PointerDirection(double dx, double dy) {
  if (dy > 0) {
    const double a = std::atan(dx / dy) / kRadiansPerDegree;
    return dx < 0 ? a + kFullCircleDegrees : a;
  }
  if (dy < 0) return std::atan(dx / dy) / kRadiansPerDegree + kHalfCircle;
  if (dx > 0) return kQuarterCircle;
  if (dx < 0) return kQuarterCircle + kHalfCircle;
  return 0;
}

DialPoint PointAlong(double designLength, float screenAngle, double w) {
  const double radians = static_cast<double>(screenAngle) * kRadiansPerDegree;
  // Scales the design length to this dial, so 38 on a 248-pixel dial is 76 pixels; both
  // coordinates are then offset by w/2 to measure from the middle.
  const double length = designLength / kDialDesignWidth * w;
  return {RoundHalfEven(length * std::cos(radians) + w / 2), RoundHalfEven(length * std::sin(radians) + w / 2)};
}

const NeedleLook& NeedleLookOf(const Alm4& window) { return DialsAtNight(window) ? kNightNeedle : kDayNeedle; }

void LoadDialPicture(QuickFlightContext& program, ui::PictureBox& dial, const std::string& path) {
  // An empty path skips the load attempt altogether.
  if (!path.empty() && common::LoadPictureIntoBox(program.platform(), dial, path)) return;
  dial.setPicture(std::shared_ptr<const gfx::Bitmap>{});
}

void DrawDialPicture(QuickFlightContext& program, Alm4& window, ui::PictureBox& dial,
                     std::span<const DialPictures> pictures, std::string& file) {
  // The dial is only ever made visible here, never hidden.
  if (program.airport.airportIsSet) dial.setVisible(true);
  if (const std::optional<AircraftType> type = ChosenAircraftType(window)) {
    // file changes only when a type is chosen; otherwise the last full path is loaded again.
    file = program.programPath(DialPictureFor(pictures, *type, DialsAtNight(window)));
  }
  LoadDialPicture(program, dial, file);
  dial.refresh();
}

void LoadElementPicture(QuickFlightContext& program, ui::Image& image, const std::string& path) {
  if (!path.empty() && common::LoadPictureIntoImage(program.platform(), image, path)) return;
  // Same fallback as the dial: an empty path or a failed load clears the image.
  image.setPicture(nullptr);
}

}  // namespace alm::quickflight
