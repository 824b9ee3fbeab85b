// The pieces the window backgrounds are made of: the window's ground and frame, framed panels
// behind the controls that lie above the background, fields behind transparent labels, plain wells
// under the picture buttons, and captions.
#pragma once

#include <string_view>

#include "tools/artgen/lettering.h"
#include "tools/artgen/raster.h"

namespace alm::artgen {

// Design places are in twips; the pictures are drawn at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr const char* kProgramName = "Aerolume 2000";

PixelRect FromTwips(int left, int top, int width, int height);
// The smallest box holding both boxes.
PixelRect Enclosing(const PixelRect& a, const PixelRect& b);
// The place of a header bar just above the frame DrawPanel draws around control, as wide as that frame.
PixelRect HeaderBarAbove(const PixelRect& control);

// The dark fading ground with a thin cyan frame along the window's edge.
void PaintWindowGround(Bitmap& picture);
// Only the frame, for a window that paints its own ground.
void DrawWindowFrame(Bitmap& picture);
// Black under a control with a thin frame just outside it, so the control sits in the frame.
void DrawPanel(Bitmap& picture, const PixelRect& control);
// The dark blue the option boxes are painted in, under a group of them, with the panels' frame, so
// the gaps between the boxes read as one option area.
void DrawOptionArea(Bitmap& picture, const PixelRect& area);
// A black field a little larger than a transparent label, so the label's text reads on it.
void DrawLabelField(Bitmap& picture, const PixelRect& label);
// Plain black exactly where a picture button will cover it.
void ClearWell(Bitmap& picture, const PixelRect& button);
// The dark blue of a bar, fading towards black to the right.
void FillBar(Bitmap& picture, const PixelRect& bar);
// A dark blue bar with a caption, heading the panel below it.
void DrawHeaderBar(Bitmap& picture, const Lettering& lettering, const PixelRect& bar, std::string_view caption);
// The same bar standing upright beside a panel, its caption reading upwards.
void DrawSideTab(Bitmap& picture, const Lettering& lettering, const PixelRect& tab, std::string_view caption);
// A window's title strip: the bar with the title in cyan on the left and a quieter aside on the right.
void DrawTitleStrip(Bitmap& picture, const Lettering& lettering, const PixelRect& strip, int pixelSize,
                    std::string_view title, std::string_view aside);
// A caption in the quiet cyan, right-aligned to box.
void DrawCaptionRight(Bitmap& picture, const Lettering& lettering, const PixelRect& box, std::string_view caption);
// A title in large letters with a soft glow and shadow, pen at x on the baseline.
void DrawGlowingTitle(Bitmap& picture, const Lettering& lettering, int x, int baseline, int pixelSize,
                      std::string_view title);
// The program's name as a glowing title.
void DrawProgramTitle(Bitmap& picture, const Lettering& lettering, int x, int baseline, int pixelSize);

// A one-pixel cyan line that fades out to the right.
void DrawFadingRule(Bitmap& picture, int left, int top, int width);

}  // namespace alm::artgen
