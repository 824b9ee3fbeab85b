#include "tools/cloudgen/button_painter.h"

#include <algorithm>
#include <cmath>

#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/text.h"
#include "tools/cloudgen/layer_painter.h"

namespace alm::cloudgen {
namespace {

constexpr int kFrameWidth = 3;
const gfx::Pixel kChosenFrame = gfx::ToPixel(gfx::kLightCyan);
constexpr gfx::Pixel kHoverFrame{255, 255, 255, 255};
constexpr gfx::Pixel kDimmedFrame{70, 72, 80, 255};
constexpr double kDimKeep = 0.5;       // brightness a dimmed button keeps
constexpr double kDimSaturation = 0.35;
constexpr double kHoverLift = 0.22;    // share of the way to white a hovered button goes

const gfx::Font kCaptionFont{.name = "MS Sans Serif", .size = 9.0, .bold = true};
constexpr int kScreenDpi = 96;
constexpr int kCaptionFoot = 6;        // pixels between the caption and the frame
constexpr gfx::Pixel kCaptionColour{255, 255, 255, 255};
constexpr gfx::Pixel kCaptionShadow{16, 24, 40, 255};
constexpr double kBandOpacity = 0.45;

gfx::Pixel Dimmed(gfx::Pixel p) {
  const double luma = 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
  const auto grey = static_cast<std::uint8_t>(std::lround(luma));
  return Scaled(Mix(gfx::Pixel{grey, grey, grey, 255}, p, kDimSaturation), kDimKeep);
}

gfx::Pixel Lifted(gfx::Pixel p) { return Mix(p, gfx::Pixel{255, 255, 255, 255}, kHoverLift); }

void DrawFrame(gfx::Bitmap& face, gfx::Pixel colour) {
  const int w = face.width();
  const int h = face.height();
  gfx::FillRect(face, 0, 0, w, kFrameWidth, colour);
  gfx::FillRect(face, 0, h - kFrameWidth, w, kFrameWidth, colour);
  gfx::FillRect(face, 0, 0, kFrameWidth, h, colour);
  gfx::FillRect(face, w - kFrameWidth, 0, kFrameWidth, h, colour);
}

void DarkenBand(gfx::Bitmap& picture, int top, int height) {
  for (int y = std::max(top, 0); y < std::min(top + height, picture.height()); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.set(x, y, Scaled(picture.at(x, y), 1.0 - kBandOpacity));
  }
}

}  // namespace

void AddCaption(gfx::Bitmap& picture, const std::string& caption) {
  const int size = gfx::FontPixelSize(kCaptionFont, kScreenDpi);
  const gfx::TextExtent extent = gfx::MeasureText(kCaptionFont, size, caption);
  const int top = picture.height() - kFrameWidth - kCaptionFoot - extent.height;
  const int left = (picture.width() - extent.width) / 2;
  DarkenBand(picture, top - 2, extent.height + 4);
  gfx::DrawText(picture, kCaptionFont, size, left + 1, top + 1, caption, kCaptionShadow);
  gfx::DrawText(picture, kCaptionFont, size, left, top, caption, kCaptionColour);
}

gfx::Bitmap ButtonFace(const gfx::Bitmap& captioned, ButtonState state) {
  gfx::Bitmap face = captioned;
  switch (state) {
    case ButtonState::Dimmed:
      for (gfx::Pixel& p : face.pixels()) p = Dimmed(p);
      DrawFrame(face, kDimmedFrame);
      break;
    case ButtonState::Chosen: DrawFrame(face, kChosenFrame); break;
    case ButtonState::Hover:
      for (gfx::Pixel& p : face.pixels()) p = Lifted(p);
      DrawFrame(face, kHoverFrame);
      break;
  }
  return face;
}

}  // namespace alm::cloudgen
