// The main window's background: the title and captions in the free space, framed panels under the
// list, the picture and the description, fields behind the two file name labels, and plain wells
// under the buttons.
#include "tools/artgen/backgrounds.h"

#include "tools/artgen/palette.h"
#include "tools/artgen/window_art.h"

namespace alm::artgen {
namespace {

namespace p = palette;

// The window's controls at their design places, in twips.
const PixelRect kScenarioList = FromTwips(135, 1515, 4890, 2565);
const PixelRect kPicture = FromTwips(5145, 255, 4200, 3150);
const PixelRect kDescription = FromTwips(5145, 3555, 4185, 2670);
const PixelRect kFlightName = FromTwips(1695, 4575, 3285, 285);
const PixelRect kWeatherName = FromTwips(1695, 5145, 3285, 285);
const PixelRect kMinimiseSpot = FromTwips(9360, 30, 225, 225);
const PixelRect kButtons[] = {
    FromTwips(105, 4500, 1515, 405),  FromTwips(105, 5070, 1515, 405),  FromTwips(1590, 5655, 1740, 630),
    FromTwips(3330, 5655, 1740, 630), FromTwips(705, 6465, 1800, 630),  FromTwips(2775, 6465, 1800, 630),
    FromTwips(6015, 6525, 1125, 510), FromTwips(7140, 6525, 1125, 510), FromTwips(8235, 6525, 1125, 510),
};
const PixelRect& kModifyButton = kButtons[2];

// The artwork's own places, in pixels, in the space the controls leave free.
constexpr int kTitleLeft = 12;
constexpr int kTitleBaseline = 42;
constexpr int kTitleSize = 30;
constexpr int kSubtitleBaseline = 62;
constexpr int kSubtitleSize = 12;
constexpr int kRuleTop = 69;
constexpr const char* kSubtitle = "Clouds, scenarios and quick flights";
constexpr int kBarHeight = 16;
constexpr int kBarGap = 3;      // between a bar and the row of controls it heads
constexpr int kTabWidth = 10;
constexpr int kTabGap = 2;      // between a panel's frame and its side tab
constexpr int kPanelFrame = 2;  // the frame lines DrawPanel adds outside a control
constexpr int kCaptionGap = 8;
constexpr int kMarkInset = 2;
constexpr double kMarkCorner = 2;
constexpr int kMarkBarInset = 3;  // the "_" inside the mark's box
constexpr int kMarkBarHeight = 2;

// A bar as wide as the left column's list, just above a row of controls starting at rowTop.
PixelRect BarAboveRow(int rowTop) {
  const PixelRect column = HeaderBarAbove(kScenarioList);
  return PixelRect{column.left, rowTop - kBarGap - kBarHeight, column.width, kBarHeight};
}

PixelRect TabBeside(const PixelRect& panel) {
  return PixelRect{panel.left + panel.width + kPanelFrame + kTabGap, panel.top, kTabWidth, panel.height};
}

void DrawTitle(Bitmap& picture, const Lettering& lettering) {
  DrawProgramTitle(picture, lettering, kTitleLeft, kTitleBaseline, kTitleSize);
  lettering.Draw(picture, TextStyle{Weight::Regular, kSubtitleSize}, kTitleLeft + 1, kSubtitleBaseline, kSubtitle,
                 p::kCaptionCyan);
  DrawFadingRule(picture, kTitleLeft, kRuleTop, kScenarioList.width);
}

void DrawMinimiseMark(Bitmap& picture, const PixelRect& spot) {
  const PixelRect box = Expand(spot, -kMarkInset);
  StrokeInside(picture, RoundedBox(box, kMarkCorner), 1, Solid(p::kFrameCyan));
  FillBox(picture,
          PixelRect{box.left + kMarkBarInset, box.top + box.height - kMarkBarInset - 1, box.width - 2 * kMarkBarInset,
                    kMarkBarHeight},
          Solid(p::kCyan));
}

}  // namespace

void PaintMainWindow(Bitmap& picture, const Lettering& lettering) {
  PaintWindowGround(picture);
  DrawTitle(picture, lettering);
  DrawHeaderBar(picture, lettering, HeaderBarAbove(kScenarioList), "SCENARIOS");
  DrawPanel(picture, kScenarioList);
  DrawPanel(picture, kPicture);
  DrawSideTab(picture, lettering, TabBeside(kPicture), "SCENARIO PICTURE");
  DrawPanel(picture, kDescription);
  DrawSideTab(picture, lettering, TabBeside(kDescription), "DESCRIPTION");
  DrawHeaderBar(picture, lettering, BarAboveRow(kButtons[0].top), "FLIGHT AND WEATHER");
  DrawLabelField(picture, kFlightName);
  DrawLabelField(picture, kWeatherName);
  DrawCaptionRight(picture, lettering,
                   PixelRect{kButtons[0].left, kModifyButton.top, kModifyButton.left - kCaptionGap - kButtons[0].left,
                             kModifyButton.height},
                   "SCENARIO");
  for (const PixelRect& button : kButtons) ClearWell(picture, button);
  DrawMinimiseMark(picture, kMinimiseSpot);
}

}  // namespace alm::artgen
