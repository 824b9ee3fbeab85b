#include "quickflight/map_symbols.h"

#include <cmath>
#include <string>

#include "quickflight/airport_map.h"
#include "quickflight/flight_file_format.h"
#include "quickflight/quick_flight_context.h"
#include "quickflight/quick_flight_window.h"

namespace alm::quickflight {
namespace {

constexpr gfx::Color kAirportColor = gfx::Rgb(128, 0, 128);
constexpr gfx::Color kChosenAirportColor = gfx::Rgb(255, 0, 255);
constexpr gfx::Color kStationColor = gfx::Rgb(0, 0, 255);
constexpr gfx::Color kPickedStationColor = gfx::Rgb(0, 255, 255);
constexpr int kAirportPen = 2;
constexpr int kRestingPen = 1;
constexpr int kStationPen = 1;

// An airport: four ticks pointing at the centre, then a ring; sizes in map units at 96 dots per
// inch.
struct AirportMark {
  double tickOuter;
  double tickInner;
  double ring;
  gfx::Color color;
};
constexpr AirportMark kAirportMark{6, 4, 4, kAirportColor};
constexpr AirportMark kChosenAirportMark{9, 6, 6, kChosenAirportColor};

// The ticks in drawing order: left, up, right, down.
struct Direction {
  double dx;
  double dy;
};
constexpr Direction kTickDirections[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

struct Corner {
  double x;
  double y;
};

constexpr double kStationHalfHeight = 5;  // s: half the hexagon's height, at 96 dots per inch
constexpr double kDegree = 0.017453292519943278;
constexpr double kHexagonAngle = 30;
constexpr std::size_t kIdentLength = 4;
constexpr std::size_t kNameLength = 36;
constexpr char kRangeLabelPattern[] = "000";
constexpr char kRangeLabelEnding[] = " nm Rng";

void DrawAirportMarkAt(const QuickFlightContext& program, ui::PictureBox& map, MapPoint p, const AirportMark& mark) {
  const double s = program.scaling.scaleFactor;
  map.setDrawWidth(kAirportPen);
  map.setFillStyle(ui::FillStyle::Transparent);
  for (const Direction& d : kTickDirections) {
    map.line(p.x + d.dx * mark.tickOuter * s, p.y + d.dy * mark.tickOuter * s, p.x + d.dx * mark.tickInner * s,
             p.y + d.dy * mark.tickInner * s, mark.color);
  }
  map.circle(p.x, p.y, mark.ring * s, mark.color);
  map.setDrawWidth(kRestingPen);
}

// A regular hexagon with corners at its left and right and flat edges at its top and bottom.
void DrawHexagonAt(const QuickFlightContext& program, ui::PictureBox& map, MapPoint p, gfx::Color color) {
  const double s = kStationHalfHeight * program.scaling.scaleFactor;
  const double t = std::tan(kHexagonAngle * kDegree);
  const double r = std::sqrt(s * s + (s * t) * (s * t));
  const Corner corners[] = {
      {p.x + s * t, p.y + s}, {p.x + r, p.y},     {p.x + s * t, p.y - s},
      {p.x - s * t, p.y - s}, {p.x - r, p.y},     {p.x - s * t, p.y + s},
  };
  map.setDrawWidth(kStationPen);
  map.setFillStyle(ui::FillStyle::Transparent);
  constexpr std::size_t kCorners = std::size(corners);
  for (std::size_t i = 0; i < kCorners; ++i) {
    const Corner& from = corners[i];
    const Corner& to = corners[(i + 1) % kCorners];
    map.line(from.x, from.y, to.x, to.y, color);
  }
}

// A text of exactly n characters, as the station table's fixed fields hold it.
std::string FixedWidth(const std::string& text, std::size_t n) {
  std::string fixed = text.substr(0, n);
  fixed.resize(n, ' ');
  return fixed;
}

}  // namespace

std::optional<MapPoint> ProjectOntoWindowMap(const QuickFlightContext& program, const Alm4& window, float lat,
                                             float lon) {
  return ProjectOntoMap(program.map, window.aptmap.scaleWidth(), window.aptmap.scaleHeight(), lat, lon);
}

std::string RangeLabelText(float mapRange) { return FormatZeros(mapRange, kRangeLabelPattern) + kRangeLabelEnding; }

void DrawAirportSymbol(QuickFlightContext& program, Alm4& window, float latitude, float longitude) {
  if (const auto p = ProjectOntoWindowMap(program, window, latitude, longitude)) {
    DrawAirportMarkAt(program, window.aptmap, *p, kAirportMark);
  }
}

// Before any airport is set the map has no centre, and the chosen airport is not drawn.
void DrawSelectedAirportSymbol(QuickFlightContext& program, Alm4& window, float latitude, float longitude) {
  if (const auto p = ProjectOntoWindowMap(program, window, latitude, longitude)) {
    DrawAirportMarkAt(program, window.aptmap, *p, kChosenAirportMark);
  }
}

// The table holds the first stations in drawing order; one in view beyond them is drawn but not
// listed, so a right click picks among the listed ones only.
void DrawVorStation(QuickFlightContext& program, Alm4& window, float latitude, float longitude,
                    const std::string& ident, const std::string& name, float frequency) {
  const auto p = ProjectOntoWindowMap(program, window, latitude, longitude);
  if (!p) return;
  MapVorState& stations = program.mapVors;
  const auto index = static_cast<std::size_t>(stations.mapVorCount);
  const bool listed = index < stations.mapVorTable.size();
  if (listed) {
    stations.mapVorTable[index] = MapVorRecord{.ident = FixedWidth(ident, kIdentLength),
                                               .name = FixedWidth(name, kNameLength),
                                               .frequency = frequency,
                                               .x = p->x,
                                               .y = p->y,
                                               .latitude = latitude,
                                               .longitude = longitude};
  }
  DrawHexagonAt(program, window.aptmap, *p, kStationColor);
  if (listed) ++stations.mapVorCount;
}

// Drawn wherever it projects; before any pick it is the position 0, 0.
void DrawSelectedVor(QuickFlightContext& program, Alm4& window, float latitude, float longitude) {
  if (const auto p = ProjectOntoWindowMap(program, window, latitude, longitude)) {
    DrawHexagonAt(program, window.aptmap, *p, kPickedStationColor);
  }
}

}  // namespace alm::quickflight
