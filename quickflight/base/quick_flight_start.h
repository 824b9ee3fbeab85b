// Everything the quick-flight file is written from: the chosen airport and runway, the picked start
// position and VOR station, the instruments' values, the aircraft, the two lists' texts and the
// settings window's ATIS option. The quick-flight OK fills it just before the file is written.
#pragma once

#include <string>

#include "quickflight/base/start_position.h"

namespace alm::quickflight {

struct QuickFlightStart {
  // The chosen airport: the tower's position, and the base of the height above ground.
  float airportLat = 0;  // degrees, north positive
  float airportLon = 0;  // degrees, east positive
  int airportElevation = 0;  // feet
  float airportAtisFreq = 0;  // MHz
  // The settings window's box "Set ATIS on QF" (CheckBox1 of Form5): the first communication radio
  // gets the airport's ATIS frequency.
  bool setAtisOnQf = false;

  // The chosen runway end.
  float ilsFreq = 0;             // MHz
  float ilsCourse = 0;           // degrees
  float runwayMagVariation = 0;  // degrees, east positive, 0 to 360

  // The VOR station picked on the map (0 when none) and the course to it.
  float selectedVorFrequency = 0;  // MHz, SelectedVor.Frequency
  double vorCourse = 0;            // degrees

  int quickFlightHeading = 0;   // true heading, whole degrees
  int quickFlightAltitude = 0;  // feet
  int quickFlightAirspeed = 0;  // knots
  std::string quickFlightAircraft;

  // The start position picked on the map, as the map split it: "N" or "S", "E" or "W".
  AngleParts startLat;
  AngleParts startLon;

  // The texts of the quick-flight window's seasonCOMBO and timeCOMBO.
  std::string season;
  std::string timeOfDay;
};

}  // namespace alm::quickflight
