#include "tools/artgen/button_art.h"

#include "tools/artgen/button_painters.h"

namespace alm::artgen {

gfx::Bitmap PaintButton(const ButtonBase& base, ButtonFace face, const Lettering& lettering) {
  switch (base.look) {
    case ButtonLook::Sign: return PaintSignButton(base, face);
    case ButtonLook::Labelled: break;
  }
  return PaintLabelledButton(base, face, lettering);
}

}  // namespace alm::artgen
