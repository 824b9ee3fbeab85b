#include "tools/artgen/backgrounds.h"

namespace alm::artgen {
namespace {

// Windows sees Test.bmp and test.bmp as one file, which the program asks for by both names; only
// one name may be written.
constexpr Background kBackgrounds[] = {
    {"alm1BG.bmp", 640, 480, PaintMainWindow},
    {"msg_info.bmp", 300, 150, PaintInformationMessage},
    {"msg_warn.bmp", 300, 150, PaintWarningMessage},
    {"msg_question.bmp", 300, 150, PaintQuestionMessage},
    {"Test.bmp", 280, 210, PaintNoScenarioPicture},
    {"Settings_BG.bmp", 640, 480, PaintSettingsWindow},
    {"fltBG.bmp", 314, 292, PaintFlightChooser},
    {"wxBG.bmp", 314, 292, PaintWeatherChooser},
    {"acftBG.bmp", 314, 292, PaintAircraftChooser},
    {"NewScnBG.bmp", 612, 356, PaintNewScenarioEditor},
    {"ModScnBG.bmp", 612, 356, PaintModifyScenarioEditor},
    {"splash.bmp", 320, 290, PaintSplash},
    {"almBG.bmp", 640, 480, PaintQuickFlightWindow},
};

}  // namespace

std::span<const Background> Backgrounds() { return kBackgrounds; }

}  // namespace alm::artgen
