// The scenario editor's two backgrounds, for a new and for a changed scenario: the title, headed
// panels under the name and description boxes, the framed picture with its caption, fields behind
// the flight and weather labels, and plain wells under the buttons.
#include "tools/artgen/backgrounds.h"

#include <string_view>

#include "tools/artgen/palette.h"
#include "tools/artgen/window_art.h"

namespace alm::artgen {
namespace {

// The window's controls at their design places, in twips.
const PixelRect kNameBox = FromTwips(225, 1020, 4245, 315);
const PixelRect kDescriptionBox = FromTwips(240, 1845, 4215, 1500);
const PixelRect kPicture = FromTwips(4740, 1095, 4200, 3150);
const PixelRect kFlightLabel = FromTwips(1770, 3570, 2655, 285);
const PixelRect kWeatherLabel = FromTwips(1770, 4020, 2655, 285);
const PixelRect kButtons[] = {
    FromTwips(5130, 225, 1725, 630),  FromTwips(6870, 225, 1725, 630),  FromTwips(195, 3510, 1515, 405),
    FromTwips(195, 3960, 1515, 405),  FromTwips(5595, 4680, 1125, 510), FromTwips(6720, 4680, 1095, 510),
    FromTwips(7815, 4680, 1125, 510),
};

// The artwork's own places, in pixels, in the space the controls leave free.
constexpr int kTitleLeft = 14;
constexpr int kTitleBaseline = 33;
constexpr int kTitleSize = 24;
constexpr int kCaptionGap = 3;  // between the picture's frame and its caption bar
constexpr int kCaptionHeight = 16;
constexpr int kPanelFrame = 2;
constexpr int kSignatureBaseline = 334;  // level with the labels of the buttons beside it
constexpr int kSignatureSize = 12;
constexpr int kRuleTop = 308;

// The picture buttons above the frame leave no room for a heading, so its caption goes below it.
PixelRect CaptionBelow(const PixelRect& panel) {
  return PixelRect{panel.left - kPanelFrame, panel.top + panel.height + kPanelFrame + kCaptionGap,
                   panel.width + 2 * kPanelFrame, kCaptionHeight};
}

// The program's name in the free corner below the flight and weather rows.
void DrawSignature(Bitmap& picture, const Lettering& lettering) {
  DrawFadingRule(picture, kTitleLeft, kRuleTop, kDescriptionBox.width);
  lettering.Draw(picture, TextStyle{Weight::Regular, kSignatureSize}, kTitleLeft + 1, kSignatureBaseline, kProgramName,
                 palette::kCaptionCyan);
}

void PaintEditor(Bitmap& picture, const Lettering& lettering, std::string_view title) {
  PaintWindowGround(picture);
  DrawGlowingTitle(picture, lettering, kTitleLeft, kTitleBaseline, kTitleSize, title);
  DrawHeaderBar(picture, lettering, HeaderBarAbove(kNameBox), "SCENARIO NAME");
  DrawPanel(picture, kNameBox);
  DrawHeaderBar(picture, lettering, HeaderBarAbove(kDescriptionBox), "DESCRIPTION");
  DrawPanel(picture, kDescriptionBox);
  DrawPanel(picture, kPicture);
  DrawHeaderBar(picture, lettering, CaptionBelow(kPicture), "SCENARIO PICTURE");
  DrawLabelField(picture, kFlightLabel);
  DrawLabelField(picture, kWeatherLabel);
  DrawSignature(picture, lettering);
  for (const PixelRect& button : kButtons) ClearWell(picture, button);
}

}  // namespace

void PaintNewScenarioEditor(Bitmap& picture, const Lettering& lettering) {
  PaintEditor(picture, lettering, "Create a Scenario");
}

void PaintModifyScenarioEditor(Bitmap& picture, const Lettering& lettering) {
  PaintEditor(picture, lettering, "Modify a Scenario");
}

}  // namespace alm::artgen
