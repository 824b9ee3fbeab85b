#include "simulator/situation_redirect.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "app/application.h"
#include "common/ini_files.h"
#include "common/text_rules.h"

namespace alm::core {
namespace {

constexpr char kPrefs[] = "PREFS";
constexpr char kMain[] = "MAIN";
constexpr char kSituation[] = "SITUATION";
constexpr char kFs2000Config[] = "FS2000.cfg";
constexpr char kCfs2Config[] = "cfs2.cfg";

bool IsRedirected(Application& app, const std::string& configFile) {
  return ToLower(ReadIniString(app.platform(), kPrefs, kSituation, configFile)) == ToLower(kAerolumeSituation);
}

// After a change of product, the saved copy belongs to whichever configuration file in the old folder
// still carries the redirect; none may, and then the copy is dropped.
std::string RepairTargetAfterNewProduct(Application& app) {
  const std::string& folder = app.startup.fltSimPathAtStart;
  if (folder.empty()) return {};
  for (const char* name : {kFs2000Config, kCfs2Config}) {
    std::string candidate = folder + "\\" + name;
    if (IsRedirected(app, candidate)) return candidate;
  }
  return {};
}

}  // namespace

std::string SimConfigFile(const Application& app) {
  return app.simulator.simFolder + "\\" + (app.startup.useCfs2 ? kCfs2Config : kFs2000Config);
}

void RepairSituation(Application& app) {
  const std::string saved = ReadIniString(app.platform(), kMain, kSituation, app.settingsFile());
  if (saved.empty()) return;
  const std::string target = app.startup.productChosenAnew ? RepairTargetAfterNewProduct(app) : SimConfigFile(app);
  if (target.empty()) return;
  app.currentFile = target;
  WriteIniPlain(app.platform(), kPrefs, kSituation, saved, target);
}

bool SaveSituation(Application& app) {
  app.currentFile = SimConfigFile(app);
  app.redirect.savedSituation = ReadIniString(app.platform(), kPrefs, kSituation, app.currentFile);
  return WriteIniPlain(app.platform(), kMain, kSituation, app.redirect.savedSituation, app.settingsFile());
}

void RedirectSituation(Application& app) {
  WriteIniPlain(app.platform(), kPrefs, kSituation, kAerolumeSituation, app.currentFile);
  app.redirect.redirectedFile = app.currentFile;
}

void ExitProgram(Application& app) {
  if (!app.redirect.redirectedFile.empty()) {
    app.currentFile = app.redirect.redirectedFile;
    app.redirect.savedSituation = ReadIniString(app.platform(), kMain, kSituation, app.settingsFile());
    WriteIniPlain(app.platform(), kPrefs, kSituation, app.redirect.savedSituation, app.redirect.redirectedFile);
    WriteIniPlain(app.platform(), kMain, kSituation, "", app.settingsFile());
  }
  app.unloadWindowsForExit();
  app.platform().endProgram();
  std::terminate();  // a platform's end never returns
}

}  // namespace alm::core
