// The airport map's geometry: its range, its four bounds around the chosen airport, the frame of
// its projection, and the icon pictures of the aircraft type it last saw. The stations it drew are
// in map_vor_table.h.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "gfx/bitmap.h"

namespace alm::quickflight {

inline constexpr std::size_t kAircraftIconCount = 8;

// The chosen airport as the projection sees it: unit vectors from the earth's centre up through
// the airport and along its local north and east, and the reach in latitude and longitude within
// which a point can lie on the map at the current range.
struct MapFrame {
  bool centred = false;  // false until the first airport is set
  std::array<double, 3> up{};
  std::array<double, 3> north{};
  std::array<double, 3> east{};
  float centreLon = 0;
  double southmostLat = 0;
  double northmostLat = 0;
  double lonReach = 0;        // degrees either side of the airport's longitude
  bool allLongitudes = false;  // a pole is within reach
};

struct MapState {
  float mapRange = 0;  // nautical miles: 5, 10, 20, 40, 80 or 160 from the window's load on
  // All 0 until the first airport is set; recomputed by Set and by each zoom.
  float mapNorthLat = 0;
  float mapSouthLat = 0;
  float mapWestLon = 0;
  float mapEastLon = 0;
  MapFrame frame;
  // Full file names of the icon pictures by heading sector; empty until the first map reset.
  std::array<std::string, kAircraftIconCount> aircraftIconFiles{};
  // The icon pictures read so far, by file name: every drawing of the map shows one, and reading
  // it from the disk each time would cost more than the drawing. A picture that could not be read
  // is not kept, so it is tried again at the next drawing.
  std::map<std::string, std::shared_ptr<const gfx::Bitmap>> iconPictures;
};

}  // namespace alm::quickflight
