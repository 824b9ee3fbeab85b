// The message window's three backgrounds: a title strip, the kind's mark on the left, and plain
// dark ground where the white text and the buttons go.
#include "tools/artgen/backgrounds.h"

#include <string_view>

#include "tools/artgen/palette.h"
#include "tools/artgen/window_art.h"

namespace alm::artgen {
namespace {

namespace p = palette;

enum class MarkShape { Disc, Triangle };

struct MessageLook {
  std::string_view kindName;
  MarkShape shape;
  Pixel light;
  Pixel dark;
  std::string_view symbol;
  Pixel symbolColor;
};

constexpr MessageLook kInformation{"Information", MarkShape::Disc, p::kInfoLight, p::kInfoDark, "i", p::kWhite};
constexpr MessageLook kWarning{"Warning", MarkShape::Triangle, p::kWarnLight, p::kWarnDark, "!", p::kBlack};
constexpr MessageLook kQuestion{"Question", MarkShape::Disc, p::kQuestionLight, p::kQuestionDark, "?", p::kWhite};

constexpr PixelRect kTitleStrip{2, 2, 296, 20};  // inside the window's two frame lines
constexpr int kTitleSize = 12;
constexpr double kMarkX = 50;  // the mark's centre, in the window's left area
constexpr double kMarkY = 72;
constexpr double kDiscRadius = 29;
constexpr double kTriangleWidth = 66;
constexpr double kTriangleHeight = 58;
constexpr double kTriangleCorner = 6;
constexpr double kTriangleSymbolDrop = 8;  // a triangle's middle lies below its box's centre
constexpr int kSymbolSize = 42;
constexpr int kTriangleSymbolSize = 36;  // the triangle is narrower at the symbol's height
constexpr double kRimWidth = 1.5;
constexpr double kRimOpacity = 0.55;
constexpr double kShadowOpacity = 0.5;
constexpr double kHaloReach = 6;
constexpr double kHaloStrength = 0.25;

Shape MarkOutline(const MessageLook& look) {
  if (look.shape == MarkShape::Disc) return Disc(kMarkX, kMarkY, kDiscRadius);
  return RoundedTriangle(kMarkX - kTriangleWidth / 2, kMarkY - kTriangleHeight / 2, kTriangleWidth, kTriangleHeight,
                         kTriangleCorner);
}

void DrawMark(Bitmap& picture, const Lettering& lettering, const MessageLook& look) {
  const Shape outline = MarkOutline(look);
  Glow(picture, outline, kHaloReach, look.light, kHaloStrength);
  Fill(picture, Shift(outline, 2, 3), Solid(WithAlpha(p::kBlack, kShadowOpacity)));
  const double top = kMarkY - kDiscRadius;
  Fill(picture, outline, VerticalGradient(top, top + 2 * kDiscRadius, look.light, look.dark));
  StrokeInside(picture, outline, kRimWidth, Solid(WithAlpha(p::kWhite, kRimOpacity)));
  const double drop = look.shape == MarkShape::Triangle ? kTriangleSymbolDrop : 0;
  const int size = kSymbolSize;
  const PixelRect box{static_cast<int>(kMarkX) - size, static_cast<int>(kMarkY + drop) - size, 2 * size, 2 * size};
  const TextStyle style{Weight::Bold, look.shape == MarkShape::Triangle ? kTriangleSymbolSize : size};
  DrawCentred(picture, lettering, style, box, look.symbol, look.symbolColor);
}

void PaintMessage(Bitmap& picture, const Lettering& lettering, const MessageLook& look) {
  PaintWindowGround(picture);
  DrawTitleStrip(picture, lettering, kTitleStrip, kTitleSize, kProgramName, look.kindName);
  DrawMark(picture, lettering, look);
}

}  // namespace

void PaintInformationMessage(Bitmap& picture, const Lettering& lettering) {
  PaintMessage(picture, lettering, kInformation);
}

void PaintWarningMessage(Bitmap& picture, const Lettering& lettering) { PaintMessage(picture, lettering, kWarning); }

void PaintQuestionMessage(Bitmap& picture, const Lettering& lettering) { PaintMessage(picture, lettering, kQuestion); }

}  // namespace alm::artgen
