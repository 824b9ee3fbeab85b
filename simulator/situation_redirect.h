// While the program runs, the simulator's starting situation names the program's own flight; the
// orderly exit gives the simulator its own value back, and the next start-up repairs a run that
// ended without it.
#pragma once

#include <string>

namespace alm::simulator {

class SimulatorContext;

inline constexpr char kAerolumeSituation[] = "Pilots\\Aerolume";

// The configuration file of the product in use in simFolder (FS2000.cfg or cfs2.cfg).
std::string SimConfigFile(const SimulatorContext& program);

// The three start-up steps, in order: repair, save, redirect.
// A copy is written back only into a file that still carries the redirect. Returns false when the
// write back failed: then neither the save nor the redirect may follow, or the copy would be
// overwritten with the redirect.
bool RepairSituation(SimulatorContext& program);
// Returns whether the copy reached the settings file; without it the redirect is not made, since the
// exit could not give the simulator its own value back.
bool SaveSituation(SimulatorContext& program);
// The file is remembered as redirected only when the write succeeded; otherwise the copy is emptied.
void RedirectSituation(SimulatorContext& program);

// The orderly end: restores the redirected file, closes the windows and ends the program.
[[noreturn]] void ExitProgram(SimulatorContext& program);

}  // namespace alm::simulator
