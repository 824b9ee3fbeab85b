// The readiness rule: the quick-flight OK is enabled once the airport, the aircraft, the start
// position, the altitude, the airspeed and the heading are all set, and nothing disables it again
// during the run. Every event that sets one of the flags applies it.
#pragma once

#include "quickflight/window/quick_flight_state.h"

namespace alm::quickflight {

class Alm4;
class QuickFlightContext;

using ReadinessFlag = bool ReadinessFlags::*;

// The flag is set; when all six are then set, OK is enabled. Without the window's painter, for a
// window that is not loaded.
void SetReadinessFlag(QuickFlightContext& program, ReadinessFlag flag);
// The whole rule: the flag, OK when all are set, then the window's painter.
void ApplyReadinessRule(QuickFlightContext& program, Alm4& window, ReadinessFlag flag);

}  // namespace alm::quickflight
