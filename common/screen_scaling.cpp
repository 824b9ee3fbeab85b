#include "common/screen_scaling.h"

#include <cstring>

#include "common/program_context.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::common {
namespace {

constexpr int kStandardDpi = 96;

bool IsExactlyOne(float f) {
  const float one = 1.0f;
  return std::memcmp(&f, &one, sizeof f) == 0;
}

// A screen that reports no resolution would shrink every window to nothing; it counts as standard.
int ResolutionInUse(ProgramContext& program) {
  if (IsStandardDpi(program)) return kStandardDpi;
  const auto dpi = static_cast<short>(program.scaling.screenDpi);
  return dpi > 0 ? dpi : kStandardDpi;
}

void ScaleControl(ui::Control& c, float factor) {
  if (c.hasFont()) c.setFontSize(c.font().size * factor);
  if (!c.hasSize()) return;
  if (c.kind() == ui::ControlKind::PictureBox) {
    auto& box = static_cast<ui::PictureBox&>(c);
    const double scaleWidth = box.scaleWidth();
    const double scaleHeight = box.scaleHeight();
    box.setWidth(box.width() * factor);
    box.setHeight(box.height() * factor);
    box.setTop(box.top() * factor);
    box.setLeft(box.left() * factor);
    box.setScaleHeight(scaleHeight * factor);
    box.setScaleWidth(scaleWidth * factor);
    return;
  }
  if (c.kind() == ui::ControlKind::ListBox) static_cast<ui::ListBox&>(c).setIntegralHeight(false);
  c.setWidth(c.width() * factor);
  c.setHeight(c.height() * factor);
  c.setTop(c.top() * factor);
  c.setLeft(c.left() * factor);
}

}  // namespace

bool IsStandardDpi(ProgramContext& program) {
  program.scaling.screenDpi = program.platform().screenDpiX();
  return program.scaling.screenDpi == kStandardDpi;
}

void ScaleFormToScreen(ProgramContext& program, ui::Form& form) {
  const int resolution = ResolutionInUse(program);
  program.scaling.scaleFactor = static_cast<float>(static_cast<double>(kStandardDpi) / resolution);
  const float factor = program.scaling.scaleFactor;
  const std::vector<ui::Control*> controls = form.controls();
  if (!IsExactlyOne(factor)) {
    form.setHeight(form.height() * factor);
    form.setWidth(form.width() * factor);
  }
  for (ui::Control* c : controls) ScaleControl(*c, factor);
}

}  // namespace alm::common
