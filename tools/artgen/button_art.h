// The picture buttons' artwork: every picture base with its size and label, and the painters that
// draw a base in each of its states.
#pragma once

#include <span>

#include "gfx/bitmap.h"
#include "tools/artgen/lettering.h"

namespace alm::artgen {

enum class ButtonFace { Disabled, Enabled, Hover };

struct FaceFile {
  ButtonFace face;
  const char* suffix;
};

inline constexpr FaceFile kFaceFiles[] = {
    {ButtonFace::Disabled, "_d"}, {ButtonFace::Enabled, "_e"}, {ButtonFace::Hover, "_s"}};

// Labelled: a text button. Sign: a "+" or "-" drawn as bars, crisper than a glyph on the tiny zoom
// buttons. The settings window's cloud-set tiles come from cloudgen.
enum class ButtonLook { Labelled, Sign };

struct ButtonBase {
  const char* name;
  int width;  // pixels at 96 dots per inch
  int height;
  const char* label;
  ButtonLook look;
  bool hasDisabled;
};

std::span<const ButtonBase> ButtonBases();

gfx::Bitmap PaintButton(const ButtonBase& base, ButtonFace face, const Lettering& lettering);

}  // namespace alm::artgen
