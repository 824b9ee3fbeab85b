#include "tools/cloudgen/button_painter.h"

#include <algorithm>
#include <cmath>

#include "tools/cloudgen/layer_painter.h"
#include "ui/canvas.h"
#include "ui/color.h"
#include "ui/text.h"

namespace alm::cloudgen {
namespace {

constexpr int kFrameWidth = 3;
const ui::Pixel kChosenFrame = ui::ToPixel(ui::kLightCyan);
constexpr ui::Pixel kHoverFrame{255, 255, 255, 255};
constexpr ui::Pixel kDimmedFrame{70, 72, 80, 255};
constexpr double kDimKeep = 0.5;       // brightness a dimmed button keeps
constexpr double kDimSaturation = 0.35;
constexpr double kHoverLift = 0.22;    // share of the way to white a hovered button goes

const ui::Font kCaptionFont{.name = "MS Sans Serif", .size = 9.0, .bold = true};
constexpr int kScreenDpi = 96;
constexpr int kCaptionFoot = 6;        // pixels between the caption and the frame
constexpr ui::Pixel kCaptionColour{255, 255, 255, 255};
constexpr ui::Pixel kCaptionShadow{16, 24, 40, 255};
constexpr double kBandOpacity = 0.45;

ui::Pixel Dimmed(ui::Pixel p) {
  const double luma = 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
  const auto grey = static_cast<std::uint8_t>(std::lround(luma));
  return Scaled(Mix(ui::Pixel{grey, grey, grey, 255}, p, kDimSaturation), kDimKeep);
}

ui::Pixel Lifted(ui::Pixel p) { return Mix(p, ui::Pixel{255, 255, 255, 255}, kHoverLift); }

void DrawFrame(ui::Bitmap& face, ui::Pixel colour) {
  const int w = face.width();
  const int h = face.height();
  ui::FillRect(face, 0, 0, w, kFrameWidth, colour);
  ui::FillRect(face, 0, h - kFrameWidth, w, kFrameWidth, colour);
  ui::FillRect(face, 0, 0, kFrameWidth, h, colour);
  ui::FillRect(face, w - kFrameWidth, 0, kFrameWidth, h, colour);
}

void DarkenBand(ui::Bitmap& picture, int top, int height) {
  for (int y = std::max(top, 0); y < std::min(top + height, picture.height()); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.set(x, y, Scaled(picture.at(x, y), 1.0 - kBandOpacity));
  }
}

}  // namespace

void AddCaption(ui::Bitmap& picture, const std::string& caption) {
  const int size = ui::FontPixelSize(kCaptionFont, kScreenDpi);
  const ui::TextExtent extent = ui::MeasureText(kCaptionFont, size, caption);
  const int top = picture.height() - kFrameWidth - kCaptionFoot - extent.height;
  const int left = (picture.width() - extent.width) / 2;
  DarkenBand(picture, top - 2, extent.height + 4);
  ui::DrawText(picture, kCaptionFont, size, left + 1, top + 1, caption, kCaptionShadow);
  ui::DrawText(picture, kCaptionFont, size, left, top, caption, kCaptionColour);
}

ui::Bitmap ButtonFace(const ui::Bitmap& captioned, ButtonState state) {
  ui::Bitmap face = captioned;
  switch (state) {
    case ButtonState::Dimmed:
      for (ui::Pixel& p : face.pixels()) p = Dimmed(p);
      DrawFrame(face, kDimmedFrame);
      break;
    case ButtonState::Chosen: DrawFrame(face, kChosenFrame); break;
    case ButtonState::Hover:
      for (ui::Pixel& p : face.pixels()) p = Lifted(p);
      DrawFrame(face, kHoverFrame);
      break;
  }
  return face;
}

}  // namespace alm::cloudgen
