// A small world: a few airports around New York and Poland with their runways, stations and ATIS
// rows, in the column layout of data/world, for the converter's tests.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/dbgen/geomagnetic_model.h"
#include "tools/dbgen/world_data.h"

namespace alm::dbgen::testing {

inline const std::string kAirportsCsv =
    "ident,name,type,latitude_deg,longitude_deg,elevation_ft,iso_country\n"
    "KJFK,\"John F. Kennedy International Airport\",large_airport,40.639447,-73.779317,13,US\n"
    "9NY4,\"Kennedy Airfield\",small_airport,42.1008,-79.0818,1760,US\n"
    "KASX,\"John F Kennedy Memorial Airport\",small_airport,46.5485,-90.9190,827.5,US\n"
    "US-6419,\"Kennedy Airport\",small_airport,37.412254,-100.092391,2749,US\n"
    "FD78,\"Kennedy Seaplane Base\",seaplane_base,28.6031,-81.8495,94,US\n"
    "EPLL,\"\xC5\x81\xC3\xB3""d\xC5\xBA W\xC5\x82""adys\xC5\x82""aw Reymont Airport\",medium_airport,51.7219,19.3981,,PL\n"
    "KLGA,\"La Guardia Airport\",large_airport,40.777245,-73.872608,20.5,US\n"
    "K2,\"Two, \"\"the\"\" field\",small_airport,40.0,-74.0,12.5,US\n"
    "XNOP,\"No Position\",small_airport,,,10,US\n";

inline const std::string kRunwaysCsv =
    "\"id\",\"airport_ref\",\"airport_ident\",\"length_ft\",\"width_ft\",\"surface\",\"lighted\",\"closed\","
    "\"le_ident\",\"le_latitude_deg\",\"le_longitude_deg\",\"le_elevation_ft\",\"le_heading_degT\","
    "\"le_displaced_threshold_ft\",\"he_ident\",\"he_latitude_deg\",\"he_longitude_deg\",\"he_elevation_ft\","
    "\"he_heading_degT\",\"he_displaced_threshold_ft\"\n"
    "1,1,\"KJFK\",12079,200,\"ASP\",1,0,\"04L\",40.6227,-73.7857,12,31,,\"22R\",40.6451,-73.7701,13,211,\n"
    "2,1,\"KJFK\",8400,200,\"ASP\",1,0,\"04R\",40.6255,-73.7713,12,,,\"22L\",40.6418,-73.7588,13,,\n"
    "3,1,\"KJFK\",2000,75,\"ASP\",0,1,\"13X\",40.6,-73.8,,121,,\"31X\",40.61,-73.81,,301,\n"
    "4,2,\"9NY4\",2000,50,\"TURF\",0,0,\"4\",42.10,-79.082,,,,\"22\",42.102,-79.080,,,\n"
    "5,3,\"KASX\",5000,100,\"ASP\",1,0,\"02\",,,,,,\"20\",,,,,\n"
    "6,4,\"FD78\",3000,100,\"WATER\",0,0,\"N\",28.60,-81.85,,0,,\"S\",28.59,-81.85,,180,\n"
    "7,5,\"EPLL\",8200,150,\"ASP\",1,0,\"07\",51.718,19.380,,,,\"25\",51.726,19.416,,,\n";

inline const std::string kNavaidsCsv =
    "\"id\",\"filename\",\"ident\",\"name\",\"type\",\"frequency_khz\",\"latitude_deg\",\"longitude_deg\","
    "\"elevation_ft\",\"iso_country\",\"dme_frequency_khz\",\"dme_channel\",\"dme_latitude_deg\","
    "\"dme_longitude_deg\",\"dme_elevation_ft\",\"slaved_variation_deg\",\"magnetic_variation_deg\","
    "\"usageType\",\"power\",\"associated_airport\"\n"
    "1,\"x\",\"JFK\",\"Kennedy\",\"VOR-DME\",115900,40.6329,-73.7714,11,\"US\",,,,,,-12.001,-13.182,\"BOTH\",\"HIGH\",\"KJFK\"\n"
    "2,\"x\",\"LGA\",\"La Guardia\",\"VOR-DME\",113100,40.7838,-73.8684,,\"US\",,,,,,,,\"BOTH\",\"HIGH\",\n"
    "3,\"x\",\"JF\",\"Jay Eff\",\"NDB\",300,40.63,-73.77,,\"US\",,,,,,,-13,\"LO\",\"LOW\",\n"
    "4,\"x\",\"CRI\",\"Canarsie\",\"VOR\",112300,40.6124,-73.8243,,\"US\",,,,,,,-12,\"LO\",\"LOW\",\n"
    "5,\"x\",\"TAC\",\"Tacan Only\",\"TACAN\",,40.6,-73.8,,\"US\",,,,,,,-13,\"LO\",\"LOW\",\n"
    "6,\"x\",\"LDZ\",\"\xC5\x81\xC3\xB3""d\xC5\xBA\",\"VORTAC\",112100,51.70,19.40,,\"PL\",,,,,,,5.5,\"BOTH\",\"HIGH\",\n";

inline const std::string kFrequenciesCsv =
    "\"id\",\"airport_ref\",\"airport_ident\",\"type\",\"description\",\"frequency_mhz\"\n"
    "1,1,\"KJFK\",\"TWR\",\"TWR\",119.1\n"
    "2,1,\"KJFK\",\"ATIS\",\"ATIS\",115.1\n"
    "3,1,\"KJFK\",\"ATIS\",\"DEP ATIS\",128.725\n"
    "4,2,\"KLGA\",\"D-ATIS\",\"ATIS\",127.05\n";

inline WorldData SmallWorld() {
  std::string error;
  auto data = ReadWorldData({kAirportsCsv, kRunwaysCsv, kNavaidsCsv, kFrequenciesCsv}, error);
  return data ? *data : WorldData{};
}

// The geomagnetic model of data/world at the runways' epoch.
inline const GeomagneticModel& WorldModel() {
  static const GeomagneticModel model = [] {
    std::ifstream in(std::string(ALM_WORLD_DATA_DIR) + "/IGRF13.shc", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto read = GeomagneticModel::FromShc(text.str(), kVariationEpoch, error);
    if (!read) throw std::runtime_error(error);
    return *read;
  }();
  return model;
}

}  // namespace alm::dbgen::testing
