// A quick flight's start for the tests, made in the groups the quick flight makes its choices in:
// the airport, the runway, the station, the instruments, the aircraft, the picked position and the
// date and time. A case starts from a full start and names only what it changes.
#pragma once

#include <string>
#include <utility>

#include "quickflight/base/quick_flight_start.h"
#include "quickflight/base/start_position.h"

namespace alm::testing {

class StartBuilder {
 public:
  using Start = quickflight::QuickFlightStart;

  StartBuilder& airport(float lat, float lon, int elevation, float atisFrequency) {
    return set(&Start::airportLat, lat)
        .set(&Start::airportLon, lon)
        .set(&Start::airportElevation, elevation)
        .set(&Start::airportAtisFreq, atisFrequency);
  }
  StartBuilder& atis(bool on) { return set(&Start::setAtisOnQf, on); }
  StartBuilder& runway(float ilsFrequency, float ilsCourse, float magVariation) {
    return set(&Start::ilsFreq, ilsFrequency).set(&Start::ilsCourse, ilsCourse).set(&Start::runwayMagVariation, magVariation);
  }
  StartBuilder& station(float frequency, double course) {
    return set(&Start::selectedVorFrequency, frequency).set(&Start::vorCourse, course);
  }
  StartBuilder& instruments(int heading, int altitude, int airspeed) {
    return set(&Start::quickFlightHeading, heading)
        .set(&Start::quickFlightAltitude, altitude)
        .set(&Start::quickFlightAirspeed, airspeed);
  }
  StartBuilder& aircraft(std::string title) { return set(&Start::quickFlightAircraft, std::move(title)); }
  // The picked position as the map splits it.
  StartBuilder& position(quickflight::AngleParts lat, quickflight::AngleParts lon) {
    return set(&Start::startLat, std::move(lat)).set(&Start::startLon, std::move(lon));
  }
  StartBuilder& dateTime(std::string season, std::string timeOfDay) {
    return set(&Start::season, std::move(season)).set(&Start::timeOfDay, std::move(timeOfDay));
  }

  operator Start() const { return start_; }

 private:
  template <typename Field>
  StartBuilder& set(Field Start::*field, Field value) {
    start_.*field = std::move(value);
    return *this;
  }

  Start start_;
};

}  // namespace alm::testing
