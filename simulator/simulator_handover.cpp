#include "simulator/simulator_handover.h"

#include "common/message_table.h"
#include "common/message_window.h"
#include "simulator/simulator_context.h"

namespace alm::simulator {
namespace {

constexpr char kReloadKeys[] = "^;";
constexpr char kSelectFlightKeys[] = "%ff";

// Other handlers of the program may run while it waits.
void WaitHandlingEvents(SimulatorContext& program, unsigned millis) {
  platform::Platform& p = program.platform();
  const std::uint64_t start = p.monotonicMillis();
  for (std::uint64_t now = start; now - start < millis; now = p.monotonicMillis()) {
    p.waitForEvents(static_cast<unsigned>(millis - (now - start)));
  }
}

void DriveRunningSimulator(SimulatorContext& program, const char* keys) {
  platform::Platform& p = program.platform();
  p.bringToForeground(p.findWindowByClass(kSimulatorWindowClass));
  WaitHandlingEvents(program, kKeyStrokeDelayMillis);
  p.sendKeys(keys);
  p.restoreWindow(p.findWindowByClass(kSimulatorWindowClass));
}

// The simulator is started by its full path, so no other program of that name on the search path
// can stand in for it.
void StartSimulator(SimulatorContext& program) {
  program.handOver.simStartedHere = true;
  const std::string exe = program.product.useCfs2 ? "cfs2.exe" : "fs2000.exe";
  program.platform().shellOpen(program.simulator.simFolder + "\\" + exe, "", program.simulator.simFolder);
}

}  // namespace

HandOverCase ChooseHandOverCase(SimulatorContext& program) {
  if (program.platform().findWindowByClass(kSimulatorWindowClass) == 0) return HandOverCase::Start;
  const bool atStart = program.startup.simRunningAtStart;
  const bool startedHere = program.handOver.simStartedHere;
  if (!atStart && startedHere) return HandOverCase::Reload;
  if (atStart && !startedHere) return HandOverCase::Select;
  return HandOverCase::None;
}

void SimulatorHandOver(SimulatorContext& program, const std::function<bool()>& preparation) {
  const HandOverCase handOver = ChooseHandOverCase(program);
  if (handOver == HandOverCase::None) return;
  if (preparation && !preparation()) return;
  switch (handOver) {
    case HandOverCase::Start: StartSimulator(program); break;
    case HandOverCase::Reload: DriveRunningSimulator(program, kReloadKeys); break;
    case HandOverCase::Select:
      common::ShowMessage(program, common::MessageKind::Information, common::kMessageSelectFlightInSimulator);
      DriveRunningSimulator(program, kSelectFlightKeys);
      break;
    case HandOverCase::None: break;
  }
}

}  // namespace alm::simulator
