// The quick-flight window's instrument pictures: the airspeed dials, the compass cards and the
// altitude bar's skies (BMP files, listed like the window backgrounds), and the aircraft icons of
// the airport map and the altitude bar (GIF files with a see-through background).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "tools/artgen/backgrounds.h"
#include "tools/artgen/lettering.h"
#include "gfx/bitmap.h"

namespace alm::artgen {

std::span<const Background> InstrumentPictures();

struct IconPicture {
  std::string file;
  gfx::Bitmap picture;  // alpha 0 where the icon is see-through
};

// Every icon, drawn: the map's eight headings of each aircraft and the bar's two side views.
std::vector<IconPicture> IconPictures();

void PaintLightAirspeedDay(gfx::Bitmap& picture, const Lettering& lettering);
void PaintLightAirspeedNight(gfx::Bitmap& picture, const Lettering& lettering);
void PaintHeavyAirspeedDay(gfx::Bitmap& picture, const Lettering& lettering);
void PaintHeavyAirspeedNight(gfx::Bitmap& picture, const Lettering& lettering);
void PaintLightCompassDay(gfx::Bitmap& picture, const Lettering& lettering);
void PaintLightCompassNight(gfx::Bitmap& picture, const Lettering& lettering);
void PaintHeavyCompassDay(gfx::Bitmap& picture, const Lettering& lettering);
void PaintHeavyCompassNight(gfx::Bitmap& picture, const Lettering& lettering);
void PaintAltitudeDay(gfx::Bitmap& picture, const Lettering& lettering);
void PaintAltitudeDusk(gfx::Bitmap& picture, const Lettering& lettering);
void PaintAltitudeNight(gfx::Bitmap& picture, const Lettering& lettering);

}  // namespace alm::artgen
