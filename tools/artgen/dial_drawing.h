// The parts the instrument dials are drawn from: the square case with its screws, the bezel, the
// face, ticks, coloured arcs and numerals placed by dial angle (degrees, 0 straight up, growing
// clockwise), in a day look and a night look under red instrument lighting.
#pragma once

#include <string_view>

#include "tools/artgen/lettering.h"
#include "tools/artgen/raster.h"

namespace alm::artgen {

struct DialLighting {
  Pixel caseTop;
  Pixel caseBottom;
  Pixel screw;
  Pixel screwSlot;
  Pixel bezelLit;  // the ring is lit from the upper left
  Pixel bezelShade;
  Pixel faceCentre;
  Pixel faceEdge;
  Pixel marking;  // ticks and numerals
  Pixel legend;   // the small words on the face
  Pixel tint;     // what coloured markings are pulled towards
  double tintAmount;
  double colourBrightness;
};

const DialLighting& DayLighting();
const DialLighting& NightLighting();
// A coloured marking (an arc, a red line) as it looks under the lighting.
Pixel UnderLight(const DialLighting& light, Pixel colour);

// A round dial in a square picture: its centre and the radii its parts lie at.
struct DialFrame {
  double cx;
  double cy;
  double faceRadius;   // the face, inside the bezel
  double bezelRadius;  // the bezel's outer edge
};

DialFrame FrameFor(const Bitmap& picture);

// The point at radius r along a dial angle.
Corner DialPoint(const DialFrame& dial, double angle, double r);

// The square case, its four screws, the bezel and the empty face.
void DrawDialBody(Bitmap& picture, const DialFrame& dial, const DialLighting& light);
// A tick along the radius from inner to outer, width pixels wide, square-ended.
void DrawTick(Bitmap& picture, const DialFrame& dial, double angle, double inner, double outer, double width,
              Pixel colour);
// A band between two radii from one dial angle to another (clockwise), its ends cut along radii.
Shape ArcBand(const DialFrame& dial, double fromAngle, double toAngle, double inner, double outer);
void DrawArc(Bitmap& picture, const DialFrame& dial, double fromAngle, double toAngle, double inner, double outer,
             Pixel colour);

// Text centred on a point: horizontally on its advance, vertically on its capital height.
void DrawTextAt(Bitmap& picture, const Lettering& lettering, const TextStyle& style, Corner centre,
                std::string_view text, Pixel colour);
// Text centred on a point and turned clockwise by angle degrees, so that its top faces outwards
// where angle is the dial angle of the point; drawn finely and sampled down for clean edges.
void DrawTurnedText(Bitmap& picture, const Lettering& lettering, const TextStyle& style, Corner centre,
                    double angle, std::string_view text, Pixel colour);

}  // namespace alm::artgen
