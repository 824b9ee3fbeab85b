// Prints where the quick-flight window's controls lie once it has loaded at 96 dots per inch, one
// control a line: its name, then left, top, width and height in pixels of the window's client
// area. The end-to-end tests take their geometry from this, so it lives once, in the window's
// design table.
// Usage: quickflight_layout
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/application.h"
#include "platform/headless/headless_platform.h"
#include "quickflight/quick_flight_window.h"

int main() {
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("alm-layout-" + std::to_string(stamp));
  std::filesystem::create_directories(root);
  {
    alm::headless::HeadlessPlatform platform(root);
    alm::app::Application app(platform);
    platform.attachUi(app.ui());
    for (const alm::ui::Control* c : app.alm4().controls()) {
      const alm::gfx::PixelRect r = c->pixelRect();
      std::printf("%s %d %d %d %d\n", c->name().c_str(), r.left, r.top, r.width, r.height);
    }
    platform.detachUi();
  }
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return 0;
}
