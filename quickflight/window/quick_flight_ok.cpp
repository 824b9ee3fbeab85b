#include "quickflight/window/quick_flight_ok.h"

#include <cstdint>
#include <string>

#include "common/atomic_write.h"
#include "common/button_families.h"
#include "common/message_table.h"
#include "common/message_window.h"
#include "common/picture_buttons.h"
#include "quickflight/base/flight_writer.h"
#include "quickflight/base/navigation.h"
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

QuickFlightStart StartFromChoices(QuickFlightContext& program, const Alm4& window) {
  const MapPickState& pick = program.pick;
  QuickFlightStart s;
  s.AirportLat = program.airport.airportLat;
  s.AirportLon = program.airport.airportLon;
  s.AirportElevation = program.airport.airportElevation;
  s.AirportAtisFreq = program.airport.airportAtisFreq;
  s.SetAtisOnQf = program.simulator.atisOnQuickFlight;
  s.IlsFreq = program.runway.ilsFreq;
  s.IlsCourse = program.runway.ilsCourse;
  s.RunwayMagVariation = program.runway.runwayMagVariation;
  s.SelectedVorFrequency = program.mapVors.selectedVor.frequency;
  s.VorCourse = pick.vorCourse;
  s.QuickFlightHeading = program.compass.quickFlightHeading;
  s.QuickFlightAltitude = program.altitudeBar.quickFlightAltitude;
  s.QuickFlightAirspeed = program.airspeedDial.quickFlightAirspeed;
  s.QuickFlightAircraft = program.quickFlight.quickFlightAircraft;
  s.StartLatHemisphere = pick.startLatHemisphere;
  s.StartLatDeg = pick.startLatDeg;
  s.StartLatMin = pick.startLatMin;
  s.StartLatSec = pick.startLatSec;
  s.StartLonHemisphere = pick.startLonHemisphere;
  s.StartLonDeg = pick.startLonDeg;
  s.StartLonMin = pick.startLonMin;
  s.StartLonSec = pick.startLonSec;
  s.Season = window.seasonCOMBO.text();
  s.TimeOfDay = window.timeCOMBO.text();
  return s;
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
bool PrepareQuickFlight(QuickFlightContext& program, const Alm4& window) {
  if (!WriteQuickFlightFile(program.platform(), StartFromChoices(program, window), program.programFolder(),
                            program.simulator.simFolder, program.currentFile)) {
    program.platform().messageBox(simulator::kCopyError, platform::MessageBoxButtons::Ok);
    return false;
  }
  CopyWeather(program);
  return true;
}

}  // namespace

void QuickFlightOk(QuickFlightContext& program, Alm4& window) {
  if (!common::ApplyClickRule(program, program.buttons.alm4Buttons[common::alm4_buttons::Ok])) return;
  if (!WeatherSettled(program)) return;
  ComputeVorCourse(program);
  SaveQuickFlightSettings(program, window);
  // The flight names the aircraft that the window shows.
  program.quickFlight.quickFlightAircraft = window.acftLABEL.caption();
  bool prepared = true;
  simulator::SimulatorHandOver(program, [&] { return prepared = PrepareQuickFlight(program, window); });
  // The user's choices stay on show, to fly again once the file can be written.
  if (prepared) window.hide();
}

}  // namespace alm::quickflight
