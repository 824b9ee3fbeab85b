#include "tools/artgen/window_art.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/palette.h"

namespace alm::artgen {
namespace {

namespace p = palette;

constexpr int kCaptionSize = 11;
constexpr double kCaptionTracking = 1.0;
constexpr int kCaptionIndent = 6;
constexpr double kBarShade = 0.55;  // how far the bar darkens towards its far end
constexpr int kBarHeight = 16;
constexpr int kBarGap = 3;      // between a header bar and the frame of the panel it heads
constexpr int kPanelFrame = 2;  // the frame lines DrawPanel adds outside a control
constexpr int kTitleIndent = 8;
constexpr double kTitleGlowOpacity = 0.55;
constexpr int kTitleGlowReach = 3;
constexpr double kTitleShadowOpacity = 0.6;

int ToPixels(int twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel)); }

void FrameBox(Bitmap& picture, const PixelRect& box, Pixel color) {
  FillBox(picture, PixelRect{box.left, box.top, box.width, 1}, Solid(color));
  FillBox(picture, PixelRect{box.left, box.top + box.height - 1, box.width, 1}, Solid(color));
  FillBox(picture, PixelRect{box.left, box.top, 1, box.height}, Solid(color));
  FillBox(picture, PixelRect{box.left + box.width - 1, box.top, 1, box.height}, Solid(color));
}

Pixel BarFar() { return Mix(p::kOptionBlue, p::kBlack, kBarShade); }

TextStyle CaptionStyle() { return TextStyle{Weight::Bold, kCaptionSize, kCaptionTracking}; }

}  // namespace

PixelRect FromTwips(int left, int top, int width, int height) {
  return PixelRect{ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
}

PixelRect Enclosing(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.left, b.left);
  const int top = std::min(a.top, b.top);
  const int right = std::max(a.left + a.width, b.left + b.width);
  const int bottom = std::max(a.top + a.height, b.top + b.height);
  return PixelRect{left, top, right - left, bottom - top};
}

PixelRect HeaderBarAbove(const PixelRect& control) {
  return PixelRect{control.left - kPanelFrame, control.top - kPanelFrame - kBarGap - kBarHeight,
                   control.width + 2 * kPanelFrame, kBarHeight};
}

void PaintWindowGround(Bitmap& picture) {
  const PixelRect whole{0, 0, picture.width(), picture.height()};
  FillBox(picture, whole, VerticalGradient(0, picture.height(), p::kWindowTop, p::kWindowBottom));
  DrawWindowFrame(picture);
}

void DrawWindowFrame(Bitmap& picture) {
  const PixelRect whole{0, 0, picture.width(), picture.height()};
  FrameBox(picture, whole, p::kFrameCyan);
  FrameBox(picture, Expand(whole, -1), p::kFrameShade);
}

void DrawPanel(Bitmap& picture, const PixelRect& control) {
  FillBox(picture, control, Solid(p::kBlack));
  FrameBox(picture, Expand(control, 1), p::kFrameCyan);
  FrameBox(picture, Expand(control, 2), p::kFrameShade);
}

void DrawOptionArea(Bitmap& picture, const PixelRect& area) {
  FillBox(picture, area, Solid(p::kOptionBlue));
  FrameBox(picture, Expand(area, 1), p::kFrameCyan);
  FrameBox(picture, Expand(area, 2), p::kFrameShade);
}

void DrawLabelField(Bitmap& picture, const PixelRect& label) { DrawPanel(picture, Expand(label, 1)); }

void ClearWell(Bitmap& picture, const PixelRect& button) { FillBox(picture, button, Solid(p::kBlack)); }

void FillBar(Bitmap& picture, const PixelRect& bar) {
  for (int x = bar.left; x < bar.left + bar.width; ++x) {
    const Pixel shade = Mix(p::kOptionBlue, BarFar(), static_cast<double>(x - bar.left) / bar.width);
    FillBox(picture, PixelRect{x, bar.top, 1, bar.height}, Solid(shade));
  }
}

void DrawHeaderBar(Bitmap& picture, const Lettering& lettering, const PixelRect& bar, std::string_view caption) {
  FillBar(picture, bar);
  const TextStyle style = CaptionStyle();
  const TextOrigin origin = CentredOrigin(lettering, style, bar, caption);
  lettering.Draw(picture, style, bar.left + kCaptionIndent, origin.baseline, caption, p::kCyan);
}

void DrawSideTab(Bitmap& picture, const Lettering& lettering, const PixelRect& tab, std::string_view caption) {
  FillBox(picture, tab, VerticalGradient(tab.top, tab.top + tab.height, BarFar(), p::kOptionBlue));
  DrawUpwards(picture, lettering, CaptionStyle(), tab, caption, p::kCyan);
}

void DrawTitleStrip(Bitmap& picture, const Lettering& lettering, const PixelRect& strip, int pixelSize,
                    std::string_view title, std::string_view aside) {
  FillBar(picture, strip);
  const TextStyle style{Weight::Bold, pixelSize};
  const TextOrigin origin = CentredOrigin(lettering, style, strip, title);
  lettering.Draw(picture, style, strip.left + kTitleIndent, origin.baseline, title, p::kCyan);
  const TextStyle quiet{Weight::Regular, pixelSize};
  const double right = strip.left + strip.width - kTitleIndent - lettering.Width(quiet, aside);
  lettering.Draw(picture, quiet, right, origin.baseline, aside, p::kCaptionCyan);
}

void DrawCaptionRight(Bitmap& picture, const Lettering& lettering, const PixelRect& box, std::string_view caption) {
  const TextStyle style = CaptionStyle();
  const TextOrigin origin = CentredOrigin(lettering, style, box, caption);
  lettering.Draw(picture, style, box.left + box.width - lettering.Width(style, caption), origin.baseline, caption,
                 p::kCaptionCyan);
}

void DrawGlowingTitle(Bitmap& picture, const Lettering& lettering, int x, int baseline, int pixelSize,
                      std::string_view title) {
  const TextStyle style{Weight::Bold, pixelSize};
  Bitmap mask(picture.width(), picture.height(), p::kBlack);
  lettering.Draw(mask, style, x, baseline, title, p::kWhite);
  BlendMask(picture, BlurMask(mask, kTitleGlowReach), p::kCyan, kTitleGlowOpacity);
  lettering.Draw(picture, style, x + 1, baseline + 1, title, WithAlpha(p::kBlack, kTitleShadowOpacity));
  lettering.Draw(picture, style, x, baseline, title, p::kCyan);
}

void DrawProgramTitle(Bitmap& picture, const Lettering& lettering, int x, int baseline, int pixelSize) {
  DrawGlowingTitle(picture, lettering, x, baseline, pixelSize, kProgramName);
}

void DrawFadingRule(Bitmap& picture, int left, int top, int width) {
  for (int x = left; x < left + width; ++x) {
    const double fade = 1.0 - static_cast<double>(x - left) / width;
    BlendPixel(picture, x, top, p::kFrameCyan, fade);
  }
}

}  // namespace alm::artgen
