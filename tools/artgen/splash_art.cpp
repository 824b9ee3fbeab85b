// The splash picture: the program's name over a deepening sky, a bank of heaped clouds with an
// airliner and its contrails above them, and a plain dark foot where the version is written.
#include "tools/artgen/backgrounds.h"

#include <span>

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
constexpr int kHorizonAt = 215;
// The version label is written at run time on the plain foot, white and right-aligned.
constexpr int kVersionLabelTopTwips = 3975;
constexpr int kFootAboveLabel = 13;
constexpr int kFootTop = kVersionLabelTopTwips / kTwipsPerPixel - kFootAboveLabel;  // plain dark from here
constexpr int kFootFade = 26;  // the sky darkens into the foot over this height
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
};

// The cloud sea in three rows, far to near; after each of the far rows a veil of the horizon's haze
// pales what is behind the next row, so the rows stand apart in depth.
constexpr Heap kFarRow[] = {{20, 184, 80, 3}, {115, 180, 90, 2}, {205, 178, 80, 1}, {300, 182, 90, 3}};
constexpr Heap kMiddleRow[] = {{60, 198, 120, 4}, {170, 194, 110, 2}, {280, 200, 120, 1}};
constexpr Heap kNearRow[] = {{-6, 228, 100, 2}, {326, 230, 100, 4}, {105, 218, 160, 1}, {250, 222, 150, 3}};
constexpr double kFarHaze = 0.5;
constexpr double kMiddleHaze = 0.22;
constexpr int kHazeTop = 120;   // the veil fades in from here...
constexpr int kHazeFull = 175;  // ...to its full strength here

struct Wisp {
  double cx;
  double cy;
  double size;
  int variant;
};

constexpr Wisp kWisps[] = {{64, 126, 130, 2}, {285, 150, 90, 4}};
constexpr double kWispOpacity = 0.24;

void PaintSky(Bitmap& picture) {
  FillBox(picture, PixelRect{0, 0, picture.width(), kHorizonAt}, VerticalGradient(0, kHorizonAt, kZenith, kHorizon));
  FillBox(picture, PixelRect{0, kHorizonAt, picture.width(), picture.height() - kHorizonAt}, Solid(kHorizon));
}

void DrawRow(Bitmap& picture, std::span<const Heap> row) {
  for (const Heap& heap : row) {
    DrawCloud(picture, CloudForm::Heaped, CloudPlace{heap.cx, heap.cy, heap.size}, heap.variant, 1.0);
  }
}

void DrawHaze(Bitmap& picture, double strength) {
  FillBox(picture, PixelRect{0, kHazeTop, picture.width(), picture.height() - kHazeTop},
          VerticalGradient(kHazeTop, kHazeFull, WithAlpha(kHorizon, 0), WithAlpha(kHorizon, strength)));
}

void DrawClouds(Bitmap& picture) {
  for (const Wisp& wisp : kWisps) {
    DrawCloud(picture, CloudForm::Layered, CloudPlace{wisp.cx, wisp.cy, wisp.size}, wisp.variant, kWispOpacity);
  }
  DrawRow(picture, kFarRow);
  DrawHaze(picture, kFarHaze);
  DrawRow(picture, kMiddleRow);
  DrawHaze(picture, kMiddleHaze);
  DrawRow(picture, kNearRow);
}

void DrawFoot(Bitmap& picture) {
  const Pixel clear = WithAlpha(p::kWindowBottom, 0);
  FillBox(picture, PixelRect{0, kFootTop - kFootFade, picture.width(), kFootFade},
          VerticalGradient(kFootTop - kFootFade, kFootTop, clear, p::kWindowBottom));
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
