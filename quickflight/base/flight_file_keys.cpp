/*
 * Lists the sections, keys and values of a quick-flight file as one constant table of FlightKey
 * rows, which QuickFlightKeys hands out in table order. A row with a fixed value carries it as its
 * third entry. The other rows leave that entry empty and give a function that builds the text from
 * a FlightWork through FormatZeros, PositionText and AltitudeText. Only the positions, avionics,
 * autopilot values, heading, date and time, panel lights, forward speed and height above ground
 * depend on the flight. Attitude, the other velocities and accelerations, fuel, the four engines'
 * settings and the controls are the same in every file.
 */
#include "quickflight/base/flight_file_keys.h"

#include <array>

#include "quickflight/base/flight_file_format.h"

namespace alm::quickflight {
namespace {

constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";
// The zero text written for pitch, bank and every velocity and acceleration except the forward
// speed.
constexpr std::string_view kNoMotion = "0.000000";
constexpr std::string_view kControlAtZero = "000.00";
constexpr std::string_view kFuelPerTank = "030.00";
constexpr std::string_view kThrottle = "0.650000";
constexpr std::string_view kEngineRpm = "0.800000";
// The airspeed in knots times this gives the forward speed the file holds.
constexpr double kKnotsToBodyVelocity = 1.83;

// Rounded to a whole number with a half going away from zero: a heading of 87.4 gives "087", and
// 359.6 gives "360".
std::string HeadingWhole(const FlightWork& w) { return FormatZeros(w.heading, "000"); }
// The same heading with six decimals: 87 gives "087.000000".
std::string HeadingDecimal(const FlightWork& w) { return FormatZeros(w.heading, "000.000000"); }

std::string Comm1(const FlightWork& w) {
  // Comm1 takes the airport's ATIS frequency only when setAtisOnQf is set, otherwise zero as
  // "000.00". A float 118.3 is taken at its stored value and gives "118.30".
  return FormatZeros(w.start.setAtisOnQf ? w.start.airportAtisFreq : 0.0f, "000.00");
}

std::string HeightAboveGround(const FlightWork& w) {
  // The subtraction is done in long long. An altitude of 3000 over an elevation of 433 gives 2567,
  // written "02567.000000". An altitude below the field gives a minus sign.
  const long long feet = static_cast<long long>(w.start.quickFlightAltitude) - w.start.airportElevation;
  return FormatZeros(static_cast<double>(feet), "00000.000000");
}

// The Tower rows split the airport's angle through PositionText, which gives the positive letter
// only above zero, so a latitude of exactly 0 reads S.
constexpr std::array kKeys{
    FlightKey{"Main", "Title", "Aerolume"},
    FlightKey{"Main", "Description", "User Generated Aerolume Quick Flight"},
    FlightKey{"Tower", "Latitude", {}, [](const FlightWork& w) { return PositionText(w.start.airportLat, 'N', 'S'); }},
    FlightKey{"Tower", "Longitude", {}, [](const FlightWork& w) { return PositionText(w.start.airportLon, 'E', 'W'); }},
    FlightKey{"Tower", "Altitude", {}, [](const FlightWork& w) { return AltitudeText(w.start.airportElevation); }},
    FlightKey{"Avionics", "Comm1Active", {}, Comm1},
    FlightKey{"Avionics", "Nav1Active", {}, [](const FlightWork& w) { return FormatZeros(w.start.ilsFreq, "000.00"); }},
    FlightKey{"Avionics", "Nav2Active", {},
              [](const FlightWork& w) { return FormatZeros(w.start.selectedVorFrequency, "000.00"); }},
    FlightKey{"Avionics", "OBS1", {}, [](const FlightWork& w) { return FormatZeros(w.start.ilsCourse, "000"); }},
    FlightKey{"Avionics", "OBS2", {}, [](const FlightWork& w) { return FormatZeros(w.start.vorCourse, "000"); }},
    FlightKey{"AutoPilot", "MasterSwitch", kTrue},
    FlightKey{"AutoPilot", "HeadingValue", {}, HeadingWhole},
    FlightKey{"AutoPilot", "HeadingLock", kTrue},
    FlightKey{"AutoPilot", "AltitudeLock", kTrue},
    FlightKey{"AutoPilot", "AltitudeValue", {},
              [](const FlightWork& w) { return FormatZeros(w.start.quickFlightAltitude, "00000"); }},
    FlightKey{"AutoPilot", "AirSpeedHold", kTrue},
    FlightKey{"AutoPilot", "AirSpeedValue", {},
              [](const FlightWork& w) { return FormatZeros(w.start.quickFlightAirspeed, "00000"); }},
    FlightKey{"AutoPilot", "AutoThrottleArm", kTrue},
    FlightKey{"Slew", "Active", kFalse},
    FlightKey{"Plane", "Aircraft", {}, [](const FlightWork& w) { return w.start.quickFlightAircraft; }},
    FlightKey{"Plane", "Latitude", {},
              [](const FlightWork& w) {
                const AngleParts& lat = w.start.startLat;
                // The plane's start position arrives already split into its hemisphere letter,
                // degrees, minutes and seconds, so no splitting is done here.
                return PositionText(lat.hemisphere, lat.degrees, lat.minutes, lat.seconds);
              }},
    FlightKey{"Plane", "Longitude", {},
              [](const FlightWork& w) {
                const AngleParts& lon = w.start.startLon;
                return PositionText(lon.hemisphere, lon.degrees, lon.minutes, lon.seconds);
              }},
    FlightKey{"Plane", "Altitude", {}, [](const FlightWork& w) { return AltitudeText(w.start.quickFlightAltitude); }},
    FlightKey{"Plane", "Pitch", kNoMotion},
    FlightKey{"Plane", "Bank", kNoMotion},
    FlightKey{"Plane", "Heading", {}, HeadingDecimal},
    FlightKey{"DateTimeSeason", "Day", {}, [](const FlightWork& w) { return std::string(w.day); }},
    FlightKey{"DateTimeSeason", "Hours", {}, [](const FlightWork& w) { return w.time.hours; }},
    FlightKey{"DateTimeSeason", "Minutes", {}, [](const FlightWork& w) { return w.time.minutes; }},
    FlightKey{"DateTimeSeason", "Season", {}, [](const FlightWork& w) { return w.start.season; }},
    FlightKey{"Gauges", "PanelLights", {}, [](const FlightWork& w) { return w.time.panelLights; }},
    FlightKey{"SimVars", "Pitch", kNoMotion},
    FlightKey{"SimVars", "Bank", kNoMotion},
    FlightKey{"SimVars", "Heading", {}, HeadingDecimal},
    FlightKey{"SimVars", "PVelBodyAxis", kNoMotion},
    FlightKey{"SimVars", "BVelBodyAxis", kNoMotion},
    FlightKey{"SimVars", "HVelBodyAxis", kNoMotion},
    FlightKey{"SimVars", "XVelBodyAxis", kNoMotion},
    FlightKey{"SimVars", "YVelBodyAxis", kNoMotion},
    FlightKey{"SimVars", "ZVelBodyAxis", {},
              [](const FlightWork& w) {
                // The airspeed times 1.83 gives the forward speed: 100 knots gives "183.000000".
                return FormatZeros(w.start.quickFlightAirspeed * kKnotsToBodyVelocity, "000.000000");
              }},
    FlightKey{"SimVars", "DynPres", kNoMotion},
    FlightKey{"SimVars", "AGL", {}, HeightAboveGround},
    FlightKey{"SimVars", "SimOnGround", kFalse},
    FlightKey{"SimVars", "PAccBodyAxis", kNoMotion},
    FlightKey{"SimVars", "BAccBodyAxis", kNoMotion},
    FlightKey{"SimVars", "HAccBodyAxis", kNoMotion},
    FlightKey{"SimVars", "XAccBodyAxis", kNoMotion},
    FlightKey{"SimVars", "YAccBodyAxis", kNoMotion},
    FlightKey{"SimVars", "ZAccBodyAxis", kNoMotion},
    FlightKey{"SimVars", "PVelWorld", kNoMotion},
    FlightKey{"SimVars", "BVelWorld", kNoMotion},
    FlightKey{"SimVars", "HVelWorld", kNoMotion},
    FlightKey{"SimVars", "XVelWorld", kNoMotion},
    FlightKey{"SimVars", "YVelWorld", kNoMotion},
    FlightKey{"SimVars", "ZVelWorld", kNoMotion},
    FlightKey{"Fuel", "LeftMain", kFuelPerTank},
    FlightKey{"Fuel", "RightMain", kFuelPerTank},
    FlightKey{"Engine Parameters.1", "ThrottleLeverPct", kThrottle},
    FlightKey{"Engine Parameters.1", "LeftMagneto", kTrue},
    FlightKey{"Engine Parameters.1", "RightMagneto", kTrue},
    FlightKey{"Engine Parameters.1", "GeneratorSwitch", kTrue},
    FlightKey{"Engine Parameters.1", "Pct Engine RPM", kEngineRpm},
    FlightKey{"Engine Parameters.2", "ThrottleLeverPct", kThrottle},
    FlightKey{"Engine Parameters.2", "LeftMagneto", kTrue},
    FlightKey{"Engine Parameters.2", "RightMagneto", kTrue},
    FlightKey{"Engine Parameters.2", "GeneratorSwitch", kTrue},
    FlightKey{"Engine Parameters.2", "Pct Engine RPM", kEngineRpm},
    FlightKey{"Engine Parameters.3", "ThrottleLeverPct", kThrottle},
    FlightKey{"Engine Parameters.3", "LeftMagneto", kTrue},
    FlightKey{"Engine Parameters.3", "RightMagneto", kTrue},
    FlightKey{"Engine Parameters.3", "GeneratorSwitch", kTrue},
    FlightKey{"Engine Parameters.3", "Pct Engine RPM", kEngineRpm},
    FlightKey{"Engine Parameters.4", "ThrottleLeverPct", kThrottle},
    FlightKey{"Engine Parameters.4", "LeftMagneto", kTrue},
    FlightKey{"Engine Parameters.4", "RightMagneto", kTrue},
    FlightKey{"Engine Parameters.4", "GeneratorSwitch", kTrue},
    FlightKey{"Engine Parameters.4", "Pct Engine RPM", kEngineRpm},
    FlightKey{"Controls", "Gear1", kControlAtZero},
    FlightKey{"Controls", "Gear2", kControlAtZero},
    FlightKey{"Controls", "Gear3", kControlAtZero},
    FlightKey{"Controls", "ParkingBrake", kControlAtZero},
    FlightKey{"Controls", "LeftBrake", kControlAtZero},
    FlightKey{"Controls", "RightBrake", kControlAtZero},
    FlightKey{"System", "BatterySwitch", kTrue},
    FlightKey{"System", "AvionicsSwitch", kTrue},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const FlightKey> QuickFlightKeys() { return kKeys; }

}  // namespace alm::quickflight
