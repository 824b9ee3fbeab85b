// Hands the prepared flight to the simulator: starts it, or brings the running one to the front and
// sends it the key strokes that load the flight.
#pragma once

#include <functional>

namespace alm::simulator {

class SimulatorContext;

inline constexpr char kSimulatorWindowClass[] = "FS98MAIN";
inline constexpr unsigned kKeyStrokeDelayMillis = 2000;

enum class HandOverCase { Start, Reload, Select, None };

// Which case applies now, from the simulator's window and the two flags.
HandOverCase ChooseHandOverCase(SimulatorContext& program);

// Runs the use's preparation (which may stop the hand-over by returning false) unless the case is
// None, then starts or drives the simulator.
void SimulatorHandOver(SimulatorContext& program, const std::function<bool()>& preparation = {});

}  // namespace alm::simulator
