#include "tools/artgen/button_frame.h"

#include <algorithm>

#include "tools/artgen/palette.h"

namespace alm::artgen {
namespace {

namespace p = palette;

constexpr int kGlowRing = 1;
constexpr double kCornerPerHeight = 1.0 / 6;
constexpr double kMinCorner = 2.5;
constexpr double kMaxCorner = 5.0;
constexpr double kGlossTop = 0.18;  // opacity of the sheen at the top edge
constexpr double kGlossBottom = 0.03;
constexpr double kRimOpacity = 0.22;  // the light line just inside the top of the frame
constexpr double kHoverGlowReach = 1.4;
constexpr double kHoverGlowStrength = 0.9;
constexpr double kHoverFrameWidth = 1.4;
constexpr double kFrameWidth = 1.0;
constexpr double kShadowOpacity = 0.75;

struct FaceColors {
  Pixel top;
  Pixel bottom;
  Pixel border;
  Pixel text;
};

FaceColors ColorsFor(ButtonFace face) {
  switch (face) {
    case ButtonFace::Disabled: return {p::kDisabledTop, p::kDisabledBottom, p::kDisabledBorder, p::kDisabledText};
    case ButtonFace::Hover: return {p::kHoverTop, p::kHoverBottom, p::kHoverBorder, p::kHoverText};
    case ButtonFace::Enabled: break;
  }
  return {p::kButtonTop, p::kButtonBottom, p::kButtonBorder, p::kCyan};
}

// A sheen over the upper half, as light falling on a slightly domed face.
void AddGloss(Bitmap& picture, const Shape& body) {
  const double middle = picture.height() / 2.0;
  const Shape upper = [middle](double, double y) { return y - middle; };
  Fill(picture, Intersect(body, upper),
       VerticalGradient(0, middle, WithAlpha(p::kWhite, kGlossTop), WithAlpha(p::kWhite, kGlossBottom)));
}

}  // namespace

Shape ButtonBody(int width, int height) {
  const double corner = std::clamp(height * kCornerPerHeight, kMinCorner, kMaxCorner);
  return RoundedBox(kGlowRing, kGlowRing, width - 2 * kGlowRing, height - 2 * kGlowRing, corner);
}

void FillButtonBody(Bitmap& picture, const Shape& body, ButtonFace face) {
  const FaceColors colors = ColorsFor(face);
  Fill(picture, body, VerticalGradient(kGlowRing, picture.height() - kGlowRing, colors.top, colors.bottom));
  if (face != ButtonFace::Disabled) AddGloss(picture, body);
}

void DrawButtonFrame(Bitmap& picture, const Shape& body, ButtonFace face) {
  const FaceColors colors = ColorsFor(face);
  if (face == ButtonFace::Hover) {
    Glow(picture, body, kHoverGlowReach, p::kCyan, kHoverGlowStrength);
    StrokeInside(picture, body, kHoverFrameWidth, Solid(colors.border));
  } else {
    StrokeInside(picture, body, kFrameWidth, Solid(colors.border));
  }
  if (face == ButtonFace::Disabled) return;
  const double middle = picture.height() / 2.0;
  StrokeInside(picture, Grow(body, -kFrameWidth), kFrameWidth,
               VerticalGradient(0, middle, WithAlpha(p::kWhite, kRimOpacity), WithAlpha(p::kWhite, 0)));
}

Pixel ButtonTextColor(ButtonFace face) { return ColorsFor(face).text; }

void DrawButtonLabel(Bitmap& picture, const Lettering& lettering, const TextStyle& style, const PixelRect& box,
                     const char* label, ButtonFace face) {
  const TextOrigin origin = CentredOrigin(lettering, style, box, label);
  if (face != ButtonFace::Disabled) {
    lettering.Draw(picture, style, origin.x + 1, origin.baseline + 1, label, WithAlpha(p::kBlack, kShadowOpacity));
  }
  lettering.Draw(picture, style, origin.x, origin.baseline, label, ButtonTextColor(face));
}

}  // namespace alm::artgen
