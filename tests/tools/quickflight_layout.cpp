// Prints where the quick-flight window's controls lie once it has loaded at 96 dots per inch, one
// control a line: its name, then left, top, width and height in pixels of the window's client
// area. The same rectangles are the alm4 records of the build's layout file
// (generated/program_layout.txt), which the end-to-end tests read.
// Usage: quickflight_layout
#include <cstdio>

#include "quickflight/quick_flight_window.h"
#include "tools/layoutgen/layout_machine.h"

int main() {
  alm::layoutgen::LayoutMachine machine;
  for (const alm::ui::Control* c : machine.app().alm4().controls()) {
    const alm::gfx::PixelRect r = c->pixelRect();
    std::printf("%s %d %d %d %d\n", c->name().c_str(), r.left, r.top, r.width, r.height);
  }
  return 0;
}
