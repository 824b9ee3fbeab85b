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

bool IsRedirected(SimulatorContext& program, const std::string& configFile) {
  return common::ToLower(common::ReadIniString(program.platform(), kPrefs, kSituation, configFile)) == common::ToLower(kAerolumeSituation);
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

void RepairSituation(SimulatorContext& program) {
  const std::string saved = common::ReadIniString(program.platform(), kMain, kSituation, program.settingsFile());
  if (saved.empty()) return;
  const std::string target = program.startup.productChosenAnew ? RepairTargetAfterNewProduct(program) : SimConfigFile(program);
  if (target.empty()) return;
  program.currentFile = target;
  common::WriteIniPlain(program.platform(), kPrefs, kSituation, saved, target);
}

bool SaveSituation(SimulatorContext& program) {
  program.currentFile = SimConfigFile(program);
  program.redirect.savedSituation = common::ReadIniString(program.platform(), kPrefs, kSituation, program.currentFile);
  return common::WriteIniPlain(program.platform(), kMain, kSituation, program.redirect.savedSituation, program.settingsFile());
}

void RedirectSituation(SimulatorContext& program) {
  common::WriteIniPlain(program.platform(), kPrefs, kSituation, kAerolumeSituation, program.currentFile);
  program.redirect.redirectedFile = program.currentFile;
}

void ExitProgram(SimulatorContext& program) {
  if (!program.redirect.redirectedFile.empty()) {
    program.currentFile = program.redirect.redirectedFile;
    program.redirect.savedSituation = common::ReadIniString(program.platform(), kMain, kSituation, program.settingsFile());
    common::WriteIniPlain(program.platform(), kPrefs, kSituation, program.redirect.savedSituation, program.redirect.redirectedFile);
    common::WriteIniPlain(program.platform(), kMain, kSituation, "", program.settingsFile());
  }
  program.unloadWindowsForExit();
  program.platform().endProgram();
  std::terminate();  // a platform's end never returns
}

}  // namespace alm::simulator
