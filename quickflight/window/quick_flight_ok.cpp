#include "quickflight/window/quick_flight_ok.h"

#include <cstdint>
#include <string>

#include "common/atomic_write.h"
#include "common/message_table.h"
#include "common/message_window.h"
#include "common/picture_buttons.h"
#include "quickflight/base/flight_writer.h"
#include "quickflight/base/navigation.h"
#include "quickflight/window/quick_flight_buttons.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_settings.h"
#include "quickflight/base/quick_flight_start.h"
#include "quickflight/window/quick_flight_window.h"
#include "simulator/cloud_writer.h"
#include "simulator/simulator_handover.h"

namespace alm::quickflight {
namespace {

// A weather "chosen" under the prompt's text, or under the name a scenario without a name leaves,
// is none.
constexpr char kNamelessWeather[] = ".WX";
constexpr char kDefaultWeather[] = "Data\\Default.WX";
constexpr char kHandOverWeather[] = "\\Pilots\\Aerolume.WX";

// Without a weather file chosen, the user decides whether to fly with the default weather.
bool WeatherSettled(QuickFlightContext& program) {
  if (!program.mainWindow.chosenWeather.empty()) return true;
  return common::ShowMessage(program, common::MessageKind::Question, common::kMessageNoWeather);
}

// The magnetic course from the start position to the station picked on the map (at 0, 0 when none
// was picked), for the second navigation radio.
void ComputeVorCourse(QuickFlightContext& program) {
  const MapVorRecord& vor = program.mapVors.selectedVor;
  program.pick.vorCourse = MagBearing(program.pick.startLat, program.pick.startLon, vor.latitude, vor.longitude,
                                      program.navigation.mapMagVariation);
}

// Every choice the flight file is written from, gathered once the course and the aircraft are set.
QuickFlightStart StartFromChoices(const QuickFlightContext& program, const Alm4& window) {
  const ChosenAirport& airport = program.airport;
  const ChosenRunway& runway = program.runway;
  const MapPickState& pick = program.pick;
  return {.airportLat = airport.airportLat,
          .airportLon = airport.airportLon,
          .airportElevation = airport.airportElevation,
          .airportAtisFreq = airport.airportAtisFreq,
          .setAtisOnQf = program.simulator.atisOnQuickFlight,
          .ilsFreq = runway.ilsFreq,
          .ilsCourse = runway.ilsCourse,
          .runwayMagVariation = runway.runwayMagVariation,
          .selectedVorFrequency = program.mapVors.selectedVor.frequency,
          .vorCourse = pick.vorCourse,
          .quickFlightHeading = program.compass.quickFlightHeading,
          .quickFlightAltitude = program.altitudeBar.quickFlightAltitude,
          .quickFlightAirspeed = program.airspeedDial.quickFlightAirspeed,
          .quickFlightAircraft = program.quickFlight.quickFlightAircraft,
          .startLat = {pick.startLatHemisphere, pick.startLatDeg, pick.startLatMin, pick.startLatSec},
          .startLon = {pick.startLonHemisphere, pick.startLonDeg, pick.startLonMin, pick.startLonSec},
          .season = window.seasonCOMBO.text(),
          .timeOfDay = window.timeCOMBO.text()};
}

// The weather chosen in the main window, or the program's fair weather.
std::string WeatherSource(QuickFlightContext& program) {
  const std::string& chosen = program.mainWindow.chosenWeather;
  if (chosen.empty() || chosen == kNamelessWeather || chosen == scenarios::kWeatherPrompt) {
    return program.programPath(kDefaultWeather);
  }
  return program.simulator.simFolder + "\\Pilots\\" + chosen;
}

// A copy that fails leaves the weather file that is there, whole; the flight goes ahead with it.
void CopyWeather(QuickFlightContext& program) {
  common::CopyFileAtomically(program.platform(), WeatherSource(program),
                             program.simulator.simFolder + kHandOverWeather, common::kMaxHandOverFileBytes);
}

// A flight that cannot be written (read-only, a full disk) is not handed over: the simulator would
// start the previous one as if it were this. The weather copy never stops the hand-over: a copy that
// fails leaves the weather file that is there.
bool PrepareQuickFlight(QuickFlightContext& program, const QuickFlightStart& start) {
  if (!WriteQuickFlightFile(program.platform(), start, program.programFolder(), program.simulator.simFolder,
                            program.currentFile)) {
    program.platform().messageBox(simulator::kCopyError, platform::MessageBoxButtons::Ok);
    return false;
  }
  CopyWeather(program);
  return true;
}

}  // namespace

void QuickFlightOk(QuickFlightContext& program, Alm4& window) {
  if (!common::ApplyClickRule(program, program.alm4Buttons[alm4_buttons::Ok])) return;
  if (!WeatherSettled(program)) return;
  ComputeVorCourse(program);
  SaveQuickFlightSettings(program, window);
  // The flight names the aircraft that the window shows.
  program.quickFlight.quickFlightAircraft = window.acftLABEL.caption();
  const QuickFlightStart start = StartFromChoices(program, window);
  bool prepared = true;
  simulator::SimulatorHandOver(program, [&] { return prepared = PrepareQuickFlight(program, start); });
  // The user's choices stay on show, to fly again once the file can be written.
  if (prepared) window.hide();
}

}  // namespace alm::quickflight
