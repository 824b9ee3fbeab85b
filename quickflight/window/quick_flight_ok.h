// The quick-flight OK: the choices saved, the flight file and its weather handed to the simulator,
// the window hidden at the end of every hand-over path.
#pragma once

namespace alm::quickflight {

class Alm4;
class QuickFlightContext;

// OkPIC click.
void QuickFlightOk(QuickFlightContext& program, Alm4& window);

}  // namespace alm::quickflight
