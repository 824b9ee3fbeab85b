// Everything the quick-flight file is written from: the chosen airport and runway, the picked start
// position and VOR station, the instruments' values, the aircraft, the two lists' texts and the
// settings window's ATIS option. The quick-flight OK fills it just before the file is written.
#pragma once

#include <string>

namespace alm::quickflight {

struct QuickFlightStart {
  // The chosen airport: the tower's position, and the base of the height above ground.
  float AirportLat = 0;  // degrees, north positive
  float AirportLon = 0;  // degrees, east positive
  int AirportElevation = 0;  // feet
  float AirportAtisFreq = 0;  // MHz
  // The settings window's box "Set ATIS on QF" (CheckBox1 of Form5): the first communication radio
  // gets the airport's ATIS frequency.
  bool SetAtisOnQf = false;

  // The chosen runway end.
  float IlsFreq = 0;             // MHz
  float IlsCourse = 0;           // degrees
  float RunwayMagVariation = 0;  // degrees, east positive, 0 to 360

  // The VOR station picked on the map (0 when none) and the course to it.
  float SelectedVorFrequency = 0;  // MHz, SelectedVor.Frequency
  double VorCourse = 0;            // degrees

  int QuickFlightHeading = 0;   // true heading, whole degrees
  int QuickFlightAltitude = 0;  // feet
  int QuickFlightAirspeed = 0;  // knots
  std::string QuickFlightAircraft;

  // The start position picked on the map, as the map split it.
  std::string StartLatHemisphere;  // "N" or "S"
  float StartLatDeg = 0;
  float StartLatMin = 0;
  float StartLatSec = 0;
  std::string StartLonHemisphere;  // "E" or "W"
  float StartLonDeg = 0;
  float StartLonMin = 0;
  float StartLonSec = 0;

  // The texts of the quick-flight window's seasonCOMBO and timeCOMBO.
  std::string Season;
  std::string TimeOfDay;
};

}  // namespace alm::quickflight
