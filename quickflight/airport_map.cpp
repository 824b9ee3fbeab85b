#include "quickflight/airport_map.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "common/picture_files.h"
#include "quickflight/aircraft_icons.h"
#include "quickflight/map_geometry.h"
#include "quickflight/map_symbols.h"
#include "quickflight/quick_flight_context.h"
#include "quickflight/quick_flight_window.h"
#include "quickflight/runway_pairing.h"

namespace alm::quickflight {
namespace {

constexpr gfx::Color kRingColor = gfx::Rgb(121, 121, 121);
constexpr gfx::Color kRangeLabelColor = gfx::Rgb(196, 196, 196);
constexpr gfx::Color kIdentLabelColor = gfx::Rgb(255, 0, 255);
constexpr gfx::Color kRunwayColor = gfx::Rgb(196, 196, 196);
constexpr gfx::Color kChosenRunwayLabelColor = gfx::Rgb(0, 255, 0);
constexpr gfx::Color kRunwayLabelColor = gfx::Rgb(225, 225, 225);

constexpr int kRingCount = 3;
constexpr double kRingSpacingPerSide = 6;  // the rings are a sixth of the map's side apart
constexpr int kRingPen = 1;
constexpr int kRunwayPen = 2;
constexpr int kLabelPen = 1;

// Ranges in nautical miles at which the map shows more of the chosen airport.
constexpr float kRunwayRange = 20;       // runways at this and less
constexpr float kRunwayLabelRange = 10;  // runway labels at this and less; the ident label above it

// Label offsets in map units, not scaled with the screen.
constexpr double kRangeLabelMargin = 4;
constexpr double kIdentLabelDrop = 10;
constexpr double kRunwayLabelLift = 2;

constexpr double kIconHalfSide = 18;  // the icons are 36 units square

// The colour is set only when it changes: a new colour is a new look for the window system.
void PrintAt(ui::PictureBox& map, double x, double y, const std::string& text, gfx::Color color) {
  if (map.foreColor() != color) map.setForeColor(color);
  map.setCurrentX(x);
  map.setCurrentY(y);
  map.print(text);
}

// The outer ring stands for the range, as far from the centre as the pick puts a start of that
// distance; the map's side is already scaled with the screen, so the spacing is not scaled again.
void DrawRangeRings(ui::PictureBox& map) {
  map.setDrawWidth(kRingPen);
  map.setFillStyle(ui::FillStyle::Transparent);
  const double width = map.scaleWidth();
  const double height = map.scaleHeight();
  const double spacing = width / kRingSpacingPerSide;
  for (int k = 1; k <= kRingCount; ++k) map.circle(width / 2, height / 2, k * spacing, kRingColor);
}

// On the map's square, whatever side of the 180th meridian or of a pole the point lies on.
bool InView(const QuickFlightContext& program, const Alm4& window, float lat, float lon) {
  return PointInView(program.map, window.aptmap.scaleWidth(), window.aptmap.scaleHeight(), lat, lon).has_value();
}

// Every airport in view but the chosen one, which the map marks with its own symbol. An airport
// that shares only its latitude or only its longitude with the chosen one is another airport and
// is drawn.
void DrawAirportsInView(QuickFlightContext& program, Alm4& window) {
  const DatabaseState& db = program.databases;
  const ChosenAirport& chosen = program.airport;
  const auto last = static_cast<std::size_t>(std::max(db.airportLast + 1, 0));
  for (std::size_t i = 0; i < last && i < db.airportTable.size(); ++i) {
    const AirportRecord& a = db.airportTable[i];
    if (!InView(program, window, a.latitude, a.longitude)) continue;
    if (a.latitude == chosen.airportLat && a.longitude == chosen.airportLon) continue;
    DrawAirportSymbol(program, window, a.latitude, a.longitude);
  }
}

void DrawStationsInView(QuickFlightContext& program, Alm4& window) {
  const DatabaseState& db = program.databases;
  program.mapVors.mapVorCount = 0;
  const auto last = static_cast<std::size_t>(std::max(db.vorLast + 1, 0));
  for (std::size_t i = 0; i < last && i < db.vorTable.size(); ++i) {
    const VorRecord& v = db.vorTable[i];
    if (!InView(program, window, v.latitude, v.longitude)) continue;
    DrawVorStation(program, window, v.latitude, v.longitude, std::string(TextOf(v.ident)),
                   std::string(TextOf(v.name)), v.frequency);
  }
}

void DrawRangeLabel(const QuickFlightContext& program, ui::PictureBox& map) {
  const std::string text = RangeLabelText(program.map.mapRange);
  PrintAt(map, map.scaleWidth() - map.textWidth(text) - kRangeLabelMargin, kRangeLabelMargin, text,
          kRangeLabelColor);
}

// Centred just below the airport.
void DrawIdentLabel(const QuickFlightContext& program, ui::PictureBox& map) {
  if (program.map.mapRange <= kRunwayLabelRange) return;
  const std::string& ident = program.airport.airportIcao;
  PrintAt(map, map.scaleWidth() / 2 - map.textWidth(ident) / 2, map.scaleHeight() / 2 + kIdentLabelDrop, ident,
          kIdentLabelColor);
}

// The icon picture of that name, or none when the name is empty. False when a named picture
// cannot be read; the icon is then left without a picture, so it never shows a wrong heading.
bool ShowIcon(QuickFlightContext& program, Alm4& window, const std::string& file) {
  if (file.empty()) {
    window.Image1.setPicture(nullptr);
    return true;
  }
  auto& pictures = program.map.iconPictures;
  auto known = pictures.find(file);
  if (known == pictures.end()) {
    std::optional<gfx::Bitmap> picture = common::LoadPictureFile(program.platform(), file);
    if (!picture) {
      window.Image1.setPicture(nullptr);
      return false;
    }
    known = pictures.emplace(file, std::make_shared<const gfx::Bitmap>(std::move(*picture))).first;
  }
  window.Image1.setPicture(known->second);
  return true;
}

// What both whole drawings put on a cleared map, bottom to top.
void DrawMapWhole(QuickFlightContext& program, Alm4& window) {
  window.aptmap.cls();
  DrawAirportMap(program, window);
  if (program.map.mapRange > kRunwayLabelRange) {
    DrawSelectedAirportSymbol(program, window, program.airport.airportLat, program.airport.airportLon);
  }
  DrawSelectedVor(program, window, program.mapVors.selectedVor.latitude, program.mapVors.selectedVor.longitude);
}

}  // namespace

void ComputeMapBounds(QuickFlightContext& program) {
  ComputeBoundsAround(program.map, program.airport.airportLat, program.airport.airportLon);
}

// A picture that cannot be read leaves the icon empty; the map is drawn all the same.
void ResetAirportMap(QuickFlightContext& program, Alm4& window) {
  RefreshIconFiles(program, program.map, window.acftCOMBO.text());
  ShowIcon(program, window, program.map.aircraftIconFiles[kNorthIconSector]);
  DrawMapWhole(program, window);
}

// A picture that cannot be read is tried once more with a fresh drawing of the map; when it fails
// again the icon stays empty and still moves to (x, y).
void DrawAircraftOnMap(QuickFlightContext& program, Alm4& window, float x, float y) {
  const auto sector = static_cast<std::size_t>(IconSectorOf(program.compass.quickFlightHeading));
  constexpr int kAttempts = 2;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    DrawMapWhole(program, window);
    if (ShowIcon(program, window, program.map.aircraftIconFiles[sector])) break;
  }
  PlaceAircraftIcon(program, window, x, y);
  EmptyMapProcedure(program, window);
}

void PlaceAircraftIcon(QuickFlightContext& program, Alm4& window, float x, float y) {
  const double half = kIconHalfSide * program.scaling.scaleFactor;
  window.Image1.move(x - half, y - half);
  window.aptmap.refresh();
}

void EmptyMapProcedure(QuickFlightContext&, Alm4&) {}

void DrawAirportMap(QuickFlightContext& program, Alm4& window) {
  ui::PictureBox& map = window.aptmap;
  DrawRangeRings(map);
  DrawAirportsInView(program, window);
  DrawStationsInView(program, window);
  DrawRangeLabel(program, map);
  DrawIdentLabel(program, map);
  if (program.map.mapRange <= kRunwayRange) DrawRunways(program, window);
}

// Each runway is found from both of its ends, so its line is drawn twice over the same pixels. An
// end that does not project (no airport set yet) gets no line and no label.
void DrawRunways(QuickFlightContext& program, Alm4& window) {
  ui::PictureBox& map = window.aptmap;
  const auto& runways = program.search.runwayTable;
  const auto count = static_cast<std::size_t>(std::clamp(program.airport.airportRunwayCount, 0,
                                                          static_cast<int>(runways.size())));
  map.setDrawWidth(kRunwayPen);
  map.setFillStyle(ui::FillStyle::Transparent);
  if (count < 2) return;
  std::array<std::optional<MapPoint>, kRunwayTableSize> ends;
  for (std::size_t k = 0; k < count; ++k) {
    ends[k] = ProjectOntoWindowMap(program, window, runways[k].latitude, runways[k].longitude);
  }
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = 0; j < count; ++j) {
      if (!ends[i] || !ends[j] || !IsReciprocalEnd(TextOf(runways[i].designator), TextOf(runways[j].designator))) {
        continue;
      }
      map.line(ends[i]->x, ends[i]->y, ends[j]->x, ends[j]->y, kRunwayColor);
    }
  }
  map.setDrawWidth(kLabelPen);
  if (program.map.mapRange > kRunwayLabelRange) return;
  for (std::size_t k = 0; k < count; ++k) {
    if (!ends[k]) continue;
    const std::string designator(TextOf(runways[k].designator));
    const bool chosen = designator == program.runway.selectedRunway;
    PrintAt(map, ends[k]->x, ends[k]->y - map.textHeight(designator) - kRunwayLabelLift, designator,
            chosen ? kChosenRunwayLabelColor : kRunwayLabelColor);
  }
}

}  // namespace alm::quickflight
