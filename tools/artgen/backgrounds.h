// The window backgrounds and the placeholder picture: one painter per picture, listed in a table.
#pragma once

#include <span>

#include "tools/artgen/lettering.h"
#include "ui/bitmap.h"

namespace alm::artgen {

struct Background {
  const char* file;
  int width;
  int height;
  void (*paint)(ui::Bitmap& picture, const Lettering& lettering);
};

std::span<const Background> Backgrounds();

void PaintMainWindow(ui::Bitmap& picture, const Lettering& lettering);
void PaintInformationMessage(ui::Bitmap& picture, const Lettering& lettering);
void PaintWarningMessage(ui::Bitmap& picture, const Lettering& lettering);
void PaintQuestionMessage(ui::Bitmap& picture, const Lettering& lettering);
void PaintSettingsWindow(ui::Bitmap& picture, const Lettering& lettering);
void PaintFlightChooser(ui::Bitmap& picture, const Lettering& lettering);
void PaintWeatherChooser(ui::Bitmap& picture, const Lettering& lettering);
void PaintAircraftChooser(ui::Bitmap& picture, const Lettering& lettering);
void PaintNewScenarioEditor(ui::Bitmap& picture, const Lettering& lettering);
void PaintModifyScenarioEditor(ui::Bitmap& picture, const Lettering& lettering);
void PaintSplash(ui::Bitmap& picture, const Lettering& lettering);
void PaintQuickFlightWindow(ui::Bitmap& picture, const Lettering& lettering);
void PaintNoScenarioPicture(ui::Bitmap& picture, const Lettering& lettering);

}  // namespace alm::artgen
