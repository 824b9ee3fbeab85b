// The settings window's background: a title, a bar holding the folder button and the folder's
// field, a framed strip under each row of cloud-set tiles with its heading, the option area under
// the check boxes, and plain wells under the buttons.
#include "tools/artgen/backgrounds.h"

#include <iterator>
#include <span>

#include "tools/artgen/palette.h"
#include "tools/artgen/window_art.h"

namespace alm::artgen {
namespace {

namespace p = palette;

// The window's controls at their design places, in twips.
const PixelRect kFolderButton = FromTwips(195, 510, 2700, 405);
const PixelRect kFolderLabel = FromTwips(2940, 570, 6435, 300);
constexpr int kTileSize = 2100;
constexpr int kTileLefts[] = {600, 2700, 4800, 6900};
constexpr int kHeapedRowTop = 1380;
constexpr int kLayeredRowTop = 4095;
const PixelRect kOptionBoxes[] = {
    FromTwips(405, 6480, 2580, 330),  FromTwips(2355, 6480, 2580, 330), FromTwips(405, 6780, 2580, 330),
    FromTwips(2355, 6780, 2580, 330), FromTwips(4230, 6420, 1650, 435),
};
const PixelRect kButtons[] = {
    FromTwips(6015, 6540, 1125, 510),
    FromTwips(7140, 6540, 1095, 510),
    FromTwips(8235, 6540, 1125, 510),
};

// The artwork's own places, in pixels, in the space the controls leave free.
constexpr int kTitleLeft = 14;
constexpr int kTitleBaseline = 22;
constexpr int kTitleSize = 21;
constexpr int kAsideSize = 12;
constexpr int kAsideRight = 630;  // level with the folder bar's frame
// The folder bar's blue beyond the button and the field; wider at the ends, so the field's frame
// stands clear of the bar's.
constexpr int kFolderBarEnds = 5;
constexpr int kFolderBarEdges = 3;

PixelRect TileRow(int topTwips) {
  const PixelRect first = FromTwips(kTileLefts[0], topTwips, kTileSize, kTileSize);
  const PixelRect last = FromTwips(kTileLefts[std::size(kTileLefts) - 1], topTwips, kTileSize, kTileSize);
  return Enclosing(first, last);
}

PixelRect EnclosingAll(std::span<const PixelRect> boxes) {
  PixelRect all = boxes.front();
  for (const PixelRect& box : boxes) all = Enclosing(all, box);
  return all;
}

void DrawTitle(Bitmap& picture, const Lettering& lettering) {
  DrawGlowingTitle(picture, lettering, kTitleLeft, kTitleBaseline, kTitleSize, "Settings");
  const TextStyle aside{Weight::Regular, kAsideSize};
  lettering.Draw(picture, aside, kAsideRight - lettering.Width(aside, kProgramName), kTitleBaseline, kProgramName,
                 p::kCaptionCyan);
}

// One blue bar behind the folder button and the field of the folder's name, which read as a pair.
void DrawFolderBar(Bitmap& picture) {
  const PixelRect pair = Enclosing(kFolderButton, kFolderLabel);
  const PixelRect bar{pair.left - kFolderBarEnds, pair.top - kFolderBarEdges, pair.width + 2 * kFolderBarEnds,
                      pair.height + 2 * kFolderBarEdges};
  DrawPanel(picture, bar);
  FillBar(picture, bar);
  ClearWell(picture, kFolderButton);
  DrawLabelField(picture, kFolderLabel);
}

void DrawTileRow(Bitmap& picture, const Lettering& lettering, int topTwips, std::string_view heading) {
  const PixelRect row = TileRow(topTwips);
  DrawHeaderBar(picture, lettering, HeaderBarAbove(row), heading);
  DrawPanel(picture, row);
}

}  // namespace

void PaintSettingsWindow(Bitmap& picture, const Lettering& lettering) {
  PaintWindowGround(picture);
  DrawTitle(picture, lettering);
  DrawFolderBar(picture);
  DrawTileRow(picture, lettering, kHeapedRowTop, "3D CLOUDS");
  DrawTileRow(picture, lettering, kLayeredRowTop, "REGULAR CLOUDS");
  DrawOptionArea(picture, EnclosingAll(kOptionBoxes));
  for (const PixelRect& button : kButtons) ClearWell(picture, button);
}

}  // namespace alm::artgen
