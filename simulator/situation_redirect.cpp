#include "simulator/situation_redirect.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "common/ini_files.h"
#include "common/text_rules.h"
#include "simulator/simulator_context.h"

namespace alm::simulator {
namespace {

constexpr char kPrefs[] = "PREFS";
constexpr char kMain[] = "MAIN";
constexpr char kSituation[] = "SITUATION";
constexpr char kFs2000Config[] = "FS2000.cfg";
constexpr char kCfs2Config[] = "cfs2.cfg";

bool IsTheRedirect(const std::string& situation) { return common::ToLower(situation) == common::ToLower(kAerolumeSituation); }

bool IsRedirected(SimulatorContext& program, const std::string& configFile) {
  return IsTheRedirect(common::ReadIniString(program.platform(), kPrefs, kSituation, configFile));
}

// After a change of product, the saved copy belongs to whichever configuration file in the old folder
// still carries the redirect; none may, and then the copy is dropped.
std::string RepairTargetAfterNewProduct(SimulatorContext& program) {
  const std::string& folder = program.startup.fltSimPathAtStart;
  if (folder.empty()) return {};
  for (const char* name : {kFs2000Config, kCfs2Config}) {
    std::string candidate = folder + "\\" + name;
    if (IsRedirected(program, candidate)) return candidate;
  }
  return {};
}

}  // namespace

std::string SimConfigFile(const SimulatorContext& program) {
  return program.simulator.simFolder + "\\" + (program.product.useCfs2 ? kCfs2Config : kFs2000Config);
}

// A copy that holds the redirect itself (left so by an older version) is no value of the user's and
// counts as empty. The copy stands only for a redirect that is still in place: a configuration file
// that names a flight of its own again (the user chose one in the simulator, or the redirect was
// never made) has the user's newer value, which the old copy must not overwrite.
bool RepairSituation(SimulatorContext& program) {
  const std::string saved = common::ReadIniString(program.platform(), kMain, kSituation, program.settingsFile());
  if (saved.empty() || IsTheRedirect(saved)) return true;
  const std::string target = program.startup.productChosenAnew ? RepairTargetAfterNewProduct(program) : SimConfigFile(program);
  if (target.empty() || !IsRedirected(program, target)) return true;
  program.currentFile = target;
  return common::WriteIniPlain(program.platform(), kPrefs, kSituation, saved, target);
}

// A simulator that still names the program's flight (it had no start of its own when a run ended
// without restoring) keeps an empty copy: the exit then gives it no start rather than ours.
bool SaveSituation(SimulatorContext& program) {
  program.currentFile = SimConfigFile(program);
  std::string own = common::ReadIniString(program.platform(), kPrefs, kSituation, program.currentFile);
  if (IsTheRedirect(own)) own.clear();
  program.redirect.savedSituation = own;
  return common::WriteIniPlain(program.platform(), kMain, kSituation, program.redirect.savedSituation, program.settingsFile());
}

// A redirect that cannot be written leaves no copy behind: a copy stands for a redirect in place.
void RedirectSituation(SimulatorContext& program) {
  if (common::WriteIniPlain(program.platform(), kPrefs, kSituation, kAerolumeSituation, program.currentFile)) {
    program.redirect.redirectedFile = program.currentFile;
    return;
  }
  program.redirect.savedSituation.clear();
  common::WriteIniPlain(program.platform(), kMain, kSituation, "", program.settingsFile());
}

// The copy is emptied only once the simulator has its own value back.
void ExitProgram(SimulatorContext& program) {
  if (!program.redirect.redirectedFile.empty()) {
    program.currentFile = program.redirect.redirectedFile;
    program.redirect.savedSituation = common::ReadIniString(program.platform(), kMain, kSituation, program.settingsFile());
    if (common::WriteIniPlain(program.platform(), kPrefs, kSituation, program.redirect.savedSituation,
                              program.redirect.redirectedFile)) {
      common::WriteIniPlain(program.platform(), kMain, kSituation, "", program.settingsFile());
    }
  }
  program.unloadWindowsForExit();
  program.platform().endProgram();
  std::terminate();  // a platform's end never returns
}

}  // namespace alm::simulator
