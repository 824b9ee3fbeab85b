// Set, which makes the airport that the airport list shows the chosen airport with its runway ends,
// and the runway choice. Both are declared in airport_search.h.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "common/picture_buttons.h"
#include "quickflight/base/airport_keys.h"
#include "quickflight/map/airport_map.h"
#include "quickflight/search/airport_search.h"
#include "quickflight/instruments/airspeed_dial.h"
#include "quickflight/instruments/altitude_bar.h"
#include "quickflight/instruments/compass.h"
#include "quickflight/base/database_files.h"
#include "quickflight/window/quick_flight_buttons.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_layout.h"
#include "quickflight/window/quick_flight_window.h"
#include "quickflight/base/runway_list.h"

namespace alm::quickflight {
namespace {

namespace b = alm4_buttons;

// The last airport whose key equals the text wins, with a yield before each test. The text is the
// one the user set: a search that runs in one of the yields empties the list, but this lookup goes
// on for the airport asked for.
void CopyAirportOfKey(QuickFlightContext& program, const std::string& key) {
  const DatabaseState& tables = program.databases;
  const std::int32_t last = std::min<std::int32_t>(tables.airportLast, static_cast<std::int32_t>(tables.airportTable.size()) - 1);
  platform::Platform& platform = program.platform();
  ChosenAirport& chosen = program.airport;
  for (std::int32_t i = 0; i <= last; ++i) {
    platform.yieldToEvents();
    const AirportRecord& a = tables.airportTable[static_cast<std::size_t>(i)];
    if (!IsDisplayKeyOf(key, a)) continue;
    chosen.airportElevation = a.elevation;
    chosen.airportLat = a.latitude;
    chosen.airportLon = a.longitude;
    chosen.airportIcao = std::string(TextOf(a.icao));
    chosen.airportAtisFreq = a.atisFrequency;
    chosen.airportRunwayPos = a.runwayPos;
    chosen.airportRunwayCount = a.runwayCount;
  }
}

// The table starts from zeros, so that entry 0 of an airport without runway ends, whose magnetic
// variation the map takes, holds no other airport's end.
void ListRunwayEnds(QuickFlightContext& program, Alm4& window) {
  ChosenAirport& chosen = program.airport;
  RunwayTable& table = program.search.runwayTable;
  table.fill(RunwayRecord{});
  window.rwyCOMBO.clear();
  const std::string file = DatabasePath(program.platform().programFolder(), kRunwayDatabaseFile);
  chosen.airportRunwayCount =
      ReadRunwayEnds(program.platform(), file, chosen.airportRunwayPos, chosen.airportRunwayCount, table);
  const std::string separator = program.platform().decimalSeparator();
  for (int k = 0; k < chosen.airportRunwayCount; ++k) {
    window.rwyCOMBO.addItem(RunwayItemText(table[static_cast<std::size_t>(k)], separator));
  }
  program.navigation.mapMagVariation = table[0].magVariation;
}

void DrawInstruments(QuickFlightContext& program, Alm4& window) {
  DrawAltitudeBar(program, window);
  PlaceAltitudeBar(program, window);
  DrawAirspeedDial(program, window);
  DrawCompassDial(program, window);
}

void EnableTheRest(Alm4& window) {
  window.rwyCOMBO.setEnabled(true);
  for (ui::ComboBox* list : {&window.acftCOMBO, &window.timeCOMBO, &window.seasonCOMBO}) {
    list->setVisible(true);
    list->setEnabled(true);
  }
  for (ui::Control* control : std::initializer_list<ui::Control*>{&window.asiTEXT, &window.altTEXT, &window.hdgTEXT,
                                                                  &window.acftLABEL, &window.aptmap, &window.altpic,
                                                                  &window.hdg, &window.asi}) {
    control->setEnabled(true);
  }
}

// Whatever the range: at its end a click on that zoom button leaves the range and disables it.
void EnableZoomAndAircraft(QuickFlightContext& program) {
  for (std::size_t button : {b::ZoomIn, b::ZoomOut, b::selacft}) {
    common::SetButtonState(program.alm4Buttons[button], common::kButtonEnabled);
  }
}

// Both needles first go to the top middle of their dial, as a drag there would take them, then the
// saved heading and airspeed come back through their boxes' rules.
void ResetNeedles(QuickFlightContext& program, Alm4& window) {
  DragHeadingNeedle(program, window, ui::MouseEvent{ui::kLeftButton, 0, window.hdg.scaleWidth() / 2, 0});
  DragAirspeedNeedle(program, window, ui::MouseEvent{ui::kLeftButton, 0, window.asi.scaleWidth() / 2, 0});
  window.hdgTEXT.setText(program.savedQuickFlight.heading);
  window.asiTEXT.setText(program.savedQuickFlight.airspeed);
  ApplyTypedHeading(program, window);
  ApplyTypedAirspeed(program, window);
}

}  // namespace

// Acts whatever the Set button shows, and with the click sound: only a running search, or an empty
// list, keeps it from acting.
void SetAirport(QuickFlightContext& program, Alm4& window) {
  const std::string key = window.aptCOMBO.text();
  if (key.empty() || window.mousePointer() == ui::MousePointer::Hourglass) return;
  program.airport.airportIsSet = true;
  common::PlayClickSound(program);
  CopyAirportOfKey(program, key);
  ListRunwayEnds(program, window);
  // A click: the runway choice runs for the first end.
  if (window.rwyCOMBO.listCount() > 0) window.rwyCOMBO.setListIndex(0);
  DrawInstruments(program, window);
  window.Label1.setVisible(false);
  // The search takes the prompt as no search: Set is shown disabled again, the map enabled.
  window.AptTEXT.setText(kSearchPrompt);
  ComputeMapBounds(program);
  ResetAirportMap(program, window);
  EnableTheRest(window);
  EnableZoomAndAircraft(program);
  ResetNeedles(program, window);
  program.quickFlight.readiness = ReadinessFlags{.airport = true, .aircraft = true, .position = false, .altitude = true,
                                                 .airspeed = true, .heading = true};
  PaintAlm4Buttons(program, window);
}

void ChooseRunway(QuickFlightContext& program, Alm4& window) {
  ChosenRunway& chosen = program.runway;
  chosen.selectedRunway = DesignatorOfItem(window.rwyCOMBO.text());
  const RunwayTable& table = program.search.runwayTable;
  for (int k = 0; k < program.airport.airportRunwayCount; ++k) {
    const RunwayRecord& end = table[static_cast<std::size_t>(k)];
    if (TextOf(end.designator) != chosen.selectedRunway) continue;
    chosen.ilsFreq = end.ilsFrequency;
    chosen.ilsCourse = IlsCourseOf(end);
    chosen.runwayMagVariation = end.magVariation;
  }
  DrawAircraftOnMap(program, window, program.quickFlight.markerX, program.quickFlight.markerY);
}

}  // namespace alm::quickflight
