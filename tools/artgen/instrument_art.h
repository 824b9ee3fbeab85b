// The quick-flight window's instrument pictures: the airspeed dials, the compass cards and the
// altitude bar's skies (BMP files, listed like the window backgrounds), and the aircraft icons of
// the airport map and the altitude bar (GIF files with a see-through background).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "tools/artgen/backgrounds.h"
#include "tools/artgen/lettering.h"
#include "ui/bitmap.h"

namespace alm::artgen {

std::span<const Background> InstrumentPictures();

struct IconPicture {
  std::string file;
  ui::Bitmap picture;  // alpha 0 where the icon is see-through
};

// Every icon, drawn: the map's eight headings of each aircraft and the bar's two side views.
std::vector<IconPicture> IconPictures();

void PaintLightAirspeedDay(ui::Bitmap& picture, const Lettering& lettering);
void PaintLightAirspeedNight(ui::Bitmap& picture, const Lettering& lettering);
void PaintHeavyAirspeedDay(ui::Bitmap& picture, const Lettering& lettering);
void PaintHeavyAirspeedNight(ui::Bitmap& picture, const Lettering& lettering);
void PaintLightCompassDay(ui::Bitmap& picture, const Lettering& lettering);
void PaintLightCompassNight(ui::Bitmap& picture, const Lettering& lettering);
void PaintHeavyCompassDay(ui::Bitmap& picture, const Lettering& lettering);
void PaintHeavyCompassNight(ui::Bitmap& picture, const Lettering& lettering);
void PaintAltitudeDay(ui::Bitmap& picture, const Lettering& lettering);
void PaintAltitudeDusk(ui::Bitmap& picture, const Lettering& lettering);
void PaintAltitudeNight(ui::Bitmap& picture, const Lettering& lettering);

}  // namespace alm::artgen
