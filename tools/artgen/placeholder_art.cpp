// The picture a scenario frame shows before any scenario is chosen, and a new scenario's picture
// until the user picks one: a dusk sky with thin clouds and the program's name.
#include "tools/artgen/backgrounds.h"

#include "tools/artgen/cloud_motif.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/window_art.h"

namespace alm::artgen {
namespace {

namespace p = palette;

constexpr double kHorizonAt = 0.78;  // of the height: where the sky is lightest
constexpr double kCloudOpacity = 0.16;
constexpr int kNoticeSize = 18;
constexpr int kHintSize = 11;
constexpr int kNoticeHeight = 26;
constexpr int kHintGap = 2;
constexpr double kHazeOpacity = 0.45;
constexpr int kHazeReach = 40;

struct Wisp {
  double cx;
  double cy;
  double size;
  int variant;
};

constexpr Wisp kWisps[] = {{200, 38, 110, 3}, {70, 150, 150, 1}, {200, 176, 190, 2}};

void PaintSky(Bitmap& picture) {
  const int horizon = static_cast<int>(picture.height() * kHorizonAt);
  FillBox(picture, PixelRect{0, 0, picture.width(), horizon},
          VerticalGradient(0, horizon, p::kNightHigh, p::kNightLow));
  FillBox(picture, PixelRect{0, horizon, picture.width(), picture.height() - horizon},
          VerticalGradient(horizon, picture.height(), p::kNightLow, p::kWindowBottom));
  for (const Wisp& wisp : kWisps) {
    DrawCloud(picture, CloudForm::Layered, CloudPlace{wisp.cx, wisp.cy, wisp.size}, wisp.variant, kCloudOpacity);
  }
}

// A dark veil behind the notice that fades out above and below it.
void DrawHaze(Bitmap& picture, int middle) {
  const Pixel clear = WithAlpha(p::kBlack, 0);
  const Pixel veil = WithAlpha(p::kBlack, kHazeOpacity);
  FillBox(picture, PixelRect{0, middle - kHazeReach, picture.width(), kHazeReach},
          VerticalGradient(middle - kHazeReach, middle, clear, veil));
  FillBox(picture, PixelRect{0, middle, picture.width(), kHazeReach},
          VerticalGradient(middle, middle + kHazeReach, veil, clear));
}

}  // namespace

void PaintNoScenarioPicture(Bitmap& picture, const Lettering& lettering) {
  PaintSky(picture);
  const int middle = picture.height() / 2;
  const PixelRect notice{0, middle - kNoticeHeight, picture.width(), kNoticeHeight};
  DrawHaze(picture, middle);
  const TextStyle noticeStyle{Weight::Bold, kNoticeSize};
  DrawCentred(picture, lettering, noticeStyle, Shifted(notice, 1, 1), "Aerolume 2000", p::kBlack);
  DrawCentred(picture, lettering, noticeStyle, notice, "Aerolume 2000", p::kCyan);
  DrawCentred(picture, lettering, TextStyle{Weight::Regular, kHintSize},
              PixelRect{0, middle + kHintGap, picture.width(), kNoticeHeight / 2},
              "Scenario picture", p::kCaptionCyan);
}

}  // namespace alm::artgen
