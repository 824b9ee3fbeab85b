// Finding the native window of a form or control and the other way round.
#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {

FormWindow* FindFormWindow(HostState& s, const ui::Form& form) {
  auto found = s.forms.find(&form);
  return found == s.forms.end() ? nullptr : found->second.get();
}

ControlWindow* FindControlWindow(HostState& s, const ui::Control& control) {
  FormWindow* fw = FindFormWindow(s, control.form());
  if (!fw) return nullptr;
  auto found = fw->controls.find(&control);
  return found == fw->controls.end() ? nullptr : found->second.get();
}

ControlWindow* ControlByHwnd(HostState& s, HWND hwnd) {
  auto found = s.controlByHwnd.find(hwnd);
  return found == s.controlByHwnd.end() ? nullptr : found->second;
}

FormWindow* FormByHwnd(HostState& s, HWND hwnd) {
  auto found = s.formByHwnd.find(hwnd);
  return found == s.formByHwnd.end() ? nullptr : found->second;
}

HWND SurfaceWindow(HostState& s, const ui::Control& control) {
  if (ui::PictureBox* surface = SurfaceBox(s, control)) {
    ControlWindow* box = FindControlWindow(s, *surface);
    return box ? box->hwnd : nullptr;
  }
  FormWindow* fw = FindFormWindow(s, control.form());
  return fw ? fw->hwnd : nullptr;
}

std::string WindowText(HWND hwnd) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
  const int length = GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
  return text;
}

POINT SurfaceOrigin(const ui::PictureBox* box) {
  if (!box) return POINT{0, 0};
  const gfx::PixelRect r = box->pixelRect();
  return POINT{r.left, r.top};
}

}  // namespace alm::win32
