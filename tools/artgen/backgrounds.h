// The window backgrounds and the placeholder picture: one painter per picture, listed in a table.
#pragma once

#include <span>

#include "gfx/bitmap.h"
#include "tools/artgen/lettering.h"

namespace alm::artgen {

struct Background {
  const char* file;
  int width;
  int height;
  void (*paint)(gfx::Bitmap& picture, const Lettering& lettering);
};

std::span<const Background> Backgrounds();

void PaintMainWindow(gfx::Bitmap& picture, const Lettering& lettering);
void PaintInformationMessage(gfx::Bitmap& picture, const Lettering& lettering);
void PaintWarningMessage(gfx::Bitmap& picture, const Lettering& lettering);
void PaintQuestionMessage(gfx::Bitmap& picture, const Lettering& lettering);
void PaintSettingsWindow(gfx::Bitmap& picture, const Lettering& lettering);
void PaintFlightChooser(gfx::Bitmap& picture, const Lettering& lettering);
void PaintWeatherChooser(gfx::Bitmap& picture, const Lettering& lettering);
void PaintAircraftChooser(gfx::Bitmap& picture, const Lettering& lettering);
void PaintNewScenarioEditor(gfx::Bitmap& picture, const Lettering& lettering);
void PaintModifyScenarioEditor(gfx::Bitmap& picture, const Lettering& lettering);
void PaintSplash(gfx::Bitmap& picture, const Lettering& lettering);
void PaintQuickFlightWindow(gfx::Bitmap& picture, const Lettering& lettering);
void PaintNoScenarioPicture(gfx::Bitmap& picture, const Lettering& lettering);

}  // namespace alm::artgen
