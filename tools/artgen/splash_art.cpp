// The splash picture: the program's name over a deepening sky, a bank of heaped clouds with an
// airliner and its contrails above them, and a plain dark foot where the version is written.
#include "tools/artgen/backgrounds.h"

#include "tools/artgen/aircraft_motif.h"
#include "tools/artgen/cloud_motif.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/window_art.h"

namespace alm::artgen {
namespace {

namespace p = palette;

constexpr Pixel kZenith{4, 18, 62, 255};
constexpr Pixel kHorizon{92, 150, 214, 255};
constexpr Pixel kSilhouette{6, 20, 52, 255};
constexpr int kHorizonAt = 200;
constexpr int kFootFadeTop = 200;  // the sky darkens into the foot from here...
constexpr int kFootTop = 250;      // ...and is plain dark from here, where the version goes
constexpr int kTitleBaseline = 54;
constexpr int kTitleSize = 36;
constexpr int kSubtitleBaseline = 76;
constexpr int kSubtitleSize = 12;
constexpr const char* kSubtitle = "Clouds, scenarios and quick flights";
constexpr AircraftPlace kAircraft{236, 112, 44, 58};
constexpr double kContrailLength = 150;
constexpr double kContrailOpacity = 0.55;

struct Heap {
  double cx;
  double cy;
  double size;
  int variant;
  double opacity;  // the far clouds are paler, lost in the haze
};

// Far clouds first, so the near ones stand in front of them.
constexpr Heap kHeaps[] = {
    {30, 176, 110, 2, 0.55}, {160, 168, 100, 4, 0.55}, {292, 170, 120, 3, 0.55},
    {92, 204, 150, 1, 1.0},  {238, 210, 160, 4, 1.0},
};

void PaintSky(Bitmap& picture) {
  FillBox(picture, PixelRect{0, 0, picture.width(), kHorizonAt}, VerticalGradient(0, kHorizonAt, kZenith, kHorizon));
  FillBox(picture, PixelRect{0, kHorizonAt, picture.width(), picture.height() - kHorizonAt}, Solid(kHorizon));
}

void DrawClouds(Bitmap& picture) {
  for (const Heap& heap : kHeaps) {
    DrawCloud(picture, CloudForm::Heaped, CloudPlace{heap.cx, heap.cy, heap.size}, heap.variant, heap.opacity);
  }
}

void DrawFoot(Bitmap& picture) {
  const Pixel clear = WithAlpha(p::kWindowBottom, 0);
  FillBox(picture, PixelRect{0, kFootFadeTop, picture.width(), kFootTop - kFootFadeTop},
          VerticalGradient(kFootFadeTop, kFootTop, clear, p::kWindowBottom));
  FillBox(picture, PixelRect{0, kFootTop, picture.width(), picture.height() - kFootTop}, Solid(p::kWindowBottom));
}

void DrawTitle(Bitmap& picture, const Lettering& lettering) {
  const TextStyle title{Weight::Bold, kTitleSize};
  const int titleLeft = static_cast<int>((picture.width() - lettering.Width(title, kProgramName)) / 2);
  DrawProgramTitle(picture, lettering, titleLeft, kTitleBaseline, kTitleSize);
  const TextStyle subtitle{Weight::Regular, kSubtitleSize};
  const double subtitleLeft = (picture.width() - lettering.Width(subtitle, kSubtitle)) / 2;
  lettering.Draw(picture, subtitle, subtitleLeft, kSubtitleBaseline, kSubtitle, p::kCaptionCyan);
}

}  // namespace

void PaintSplash(Bitmap& picture, const Lettering& lettering) {
  PaintSky(picture);
  DrawContrails(picture, kAircraft, kContrailLength, kContrailOpacity);
  DrawClouds(picture);
  DrawAircraft(picture, kAircraft, kSilhouette);
  DrawFoot(picture);
  DrawTitle(picture, lettering);
  DrawWindowFrame(picture);
}

}  // namespace alm::artgen
