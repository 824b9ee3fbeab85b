// The text buttons: a dark blue body with a thin cyan frame and the label across it.
#include "tools/artgen/button_painters.h"

#include <iterator>
#include <limits>

#include "tools/artgen/button_frame.h"
#include "tools/artgen/palette.h"

namespace alm::artgen {
namespace {

constexpr int kSidePadding = 5;
constexpr int kMinLabelSize = 9;

struct SizeStep {
  int maxHeight;
  int pixelSize;
};

// Label sizes that suit the button heights in use, from the quick-flight window's small buttons to
// the main window's large ones.
constexpr SizeStep kLabelSizes[] = {{17, 14}, {20, 12}, {27, 13}, {34, 14}, {std::numeric_limits<int>::max(), 16}};

int LabelSize(int height) {
  for (const SizeStep& step : kLabelSizes) {
    if (height <= step.maxHeight) return step.pixelSize;
  }
  return kLabelSizes[std::size(kLabelSizes) - 1].pixelSize;
}

}  // namespace

Bitmap PaintLabelledButton(const ButtonBase& base, ButtonFace face, const Lettering& lettering) {
  Bitmap picture(base.width, base.height, palette::kBlack);
  const Shape body = ButtonBody(base.width, base.height);
  FillButtonBody(picture, body, face);
  DrawButtonFrame(picture, body, face);
  const TextStyle style = FitToWidth(lettering, TextStyle{Weight::Bold, LabelSize(base.height)}, base.label,
                                     base.width - 2 * kSidePadding, kMinLabelSize);
  DrawButtonLabel(picture, lettering, style, PixelRect{0, 0, base.width, base.height}, base.label, face);
  return picture;
}

}  // namespace alm::artgen
