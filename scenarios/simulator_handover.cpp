#include "scenarios/simulator_handover.h"

#include "app/application.h"
#include "common/message_table.h"
#include "common/message_window.h"

namespace alm::scenarios {
namespace {

constexpr char kReloadKeys[] = "^;";
constexpr char kSelectFlightKeys[] = "%ff";

// Other handlers of the program may run while it waits.
void WaitHandlingEvents(Application& app, unsigned millis) {
  platform::Platform& p = app.platform();
  const std::uint64_t start = p.monotonicMillis();
  for (std::uint64_t now = start; now - start < millis; now = p.monotonicMillis()) {
    p.waitForEvents(static_cast<unsigned>(millis - (now - start)));
  }
}

void DriveRunningSimulator(Application& app, const char* keys) {
  platform::Platform& p = app.platform();
  p.bringToForeground(p.findWindowByClass(kSimulatorWindowClass));
  WaitHandlingEvents(app, kKeyStrokeDelayMillis);
  p.sendKeys(keys);
  p.restoreWindow(p.findWindowByClass(kSimulatorWindowClass));
}

// The simulator is started by its full path, so no other program of that name on the search path
// can stand in for it.
void StartSimulator(Application& app) {
  app.handOver.SimStartedHere = true;
  const std::string exe = app.startup.useCfs2 ? "cfs2.exe" : "fs2000.exe";
  app.platform().shellOpen(app.simulator.simFolder + "\\" + exe, "", app.simulator.simFolder);
}

}  // namespace

HandOverCase ChooseHandOverCase(Application& app) {
  if (app.platform().findWindowByClass(kSimulatorWindowClass) == 0) return HandOverCase::Start;
  const bool atStart = app.startup.simRunningAtStart;
  const bool startedHere = app.handOver.SimStartedHere;
  if (!atStart && startedHere) return HandOverCase::Reload;
  if (atStart && !startedHere) return HandOverCase::Select;
  return HandOverCase::None;
}

void SimulatorHandOver(Application& app, const std::function<bool()>& preparation) {
  const HandOverCase handOver = ChooseHandOverCase(app);
  if (handOver == HandOverCase::None) return;
  if (preparation && !preparation()) return;
  switch (handOver) {
    case HandOverCase::Start: StartSimulator(app); break;
    case HandOverCase::Reload: DriveRunningSimulator(app, kReloadKeys); break;
    case HandOverCase::Select:
      core::ShowMessage(app, core::kMessageInformation, 2);
      DriveRunningSimulator(app, kSelectFlightKeys);
      break;
    case HandOverCase::None: break;
  }
}

}  // namespace alm::scenarios
