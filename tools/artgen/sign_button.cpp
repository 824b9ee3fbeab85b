// The zoom buttons: a "+" or "-" made of two-pixel bars, whose label is the sign itself.
#include "tools/artgen/button_painters.h"

#include <string_view>

#include "tools/artgen/button_frame.h"
#include "tools/artgen/palette.h"

namespace alm::artgen {
namespace {

constexpr double kArm = 4.0;        // from the centre to a bar's end
constexpr double kHalfStroke = 1.0;
constexpr double kShadowOpacity = 0.75;

Shape SignShape(std::string_view sign, double cx, double cy) {
  const Shape across = Capsule(cx - kArm, cy, cx + kArm, cy, kHalfStroke);
  if (sign != "+") return across;
  return Union(across, Capsule(cx, cy - kArm, cx, cy + kArm, kHalfStroke));
}

}  // namespace

Bitmap PaintSignButton(const ButtonBase& base, ButtonFace face) {
  Bitmap picture(base.width, base.height, palette::kBlack);
  const Shape body = ButtonBody(base.width, base.height);
  FillButtonBody(picture, body, face);
  DrawButtonFrame(picture, body, face);
  const Shape sign = SignShape(base.label, base.width / 2.0, base.height / 2.0);
  if (face != ButtonFace::Disabled) Fill(picture, Shift(sign, 1, 1), Solid(WithAlpha(palette::kBlack, kShadowOpacity)));
  Fill(picture, sign, Solid(ButtonTextColor(face)));
  return picture;
}

}  // namespace alm::artgen
