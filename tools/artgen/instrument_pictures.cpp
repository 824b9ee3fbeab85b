#include "tools/artgen/instrument_art.h"

namespace alm::artgen {
namespace {

// The dials are 124 pixels square; the altitude bar's sky is 200 wide with the ground at its row
// 400, so that the bar's 88 x 328 window can slide over it with the airport's elevation.
constexpr int kDialSize = 124;
constexpr int kAltitudeWidth = 200;
constexpr int kAltitudeHeight = 744;

constexpr Background kInstrumentPictures[] = {
    {"light-asi.bmp", kDialSize, kDialSize, PaintLightAirspeedDay},
    {"light-asi_night.bmp", kDialSize, kDialSize, PaintLightAirspeedNight},
    {"737_asi.bmp", kDialSize, kDialSize, PaintHeavyAirspeedDay},
    {"737_asi_night.bmp", kDialSize, kDialSize, PaintHeavyAirspeedNight},
    {"light_compass.bmp", kDialSize, kDialSize, PaintLightCompassDay},
    {"light_compass_night.bmp", kDialSize, kDialSize, PaintLightCompassNight},
    {"737-compass.bmp", kDialSize, kDialSize, PaintHeavyCompassDay},
    {"737-compass_night.bmp", kDialSize, kDialSize, PaintHeavyCompassNight},
    {"alt_day.bmp", kAltitudeWidth, kAltitudeHeight, PaintAltitudeDay},
    {"alt_dusk.bmp", kAltitudeWidth, kAltitudeHeight, PaintAltitudeDusk},
    {"alt_night.bmp", kAltitudeWidth, kAltitudeHeight, PaintAltitudeNight},
};

}  // namespace

std::span<const Background> InstrumentPictures() { return kInstrumentPictures; }

}  // namespace alm::artgen
