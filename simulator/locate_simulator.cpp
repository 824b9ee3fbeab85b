#include "simulator/locate_simulator.h"

#include <optional>
#include <string>

#include "app/application.h"
#include "common/ini_files.h"
#include "common/message_table.h"
#include "common/message_window.h"
#include "simulator/cloud_catalogue.h"
#include "simulator/settings_window.h"
#include "simulator/situation_redirect.h"

namespace alm::core {
namespace {

// What sets the two products' procedures apart.
struct Product {
  const char* registryKey;
  const char* registryValue;
  const char* proofFile;
  const char* backupError;
};

constexpr Product kFs2000{
    "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0", "Path", "FS2000.cfg",
    "There was an error creating backup files necessary to run Aerolume 2000. Most likely, default Flight "
    "Simulator clouds are missing in your FS2000\\Texture folder, or you have a dual installation of Flight "
    "Simulator from a past install and Aerolume is pointed to the invalid version. Please verify the path by "
    "opening the Aerolume.cfg file and check the path entry. You may get errors using Aerolume with incomplete "
    "backup files."};

constexpr Product kCfs2{
    "SOFTWARE\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\2.0", "EXE Path", "cfs2.exe",
    "There was an error creating backup files necessary to run Aerolume 2000. Most likely, default Combat Flight "
    "Simulator clouds are missing in your CFS2\\Texture folder, or you have a dual installation of Combat Flight "
    "Simulator from a past install and Aerolume is pointed to the invalid version. Please verify the path by "
    "opening the Aerolume.cfg file and check the path entry. You may get errors using Aerolume with incomplete "
    "backup files."};

// A longer registry value than this is handled as one that cannot be read.
constexpr std::size_t kMaxRegistryFolder = 249;

void WritePathVerified(Application& app) {
  std::string one = "1";
  WriteIniString(app.platform(), "MAIN", "PathVerified", one, app.settingsFile());
}

std::optional<std::string> RegistryFolder(Application& app, const Product& product) {
  auto value = app.platform().readMachineRegistryText(product.registryKey, product.registryValue);
  if (!value || value->size() > kMaxRegistryFolder) return std::nullopt;
  return value;
}

void AskFolderQuestion(Application& app) {
  if (ShowMessage(app, kMessageQuestion, 7) == 0) ExitProgram(app);
  app.repaintSplash();
}

void LocateFolder(Application& app, const Product& product) {
  if (app.simulator.simPathVerified) {
    app.simulator.simFolder = app.startup.fltSimPathAtStart;
    app.showSimFolderInSettings();
    WritePathVerified(app);
    return;
  }
  auto folder = RegistryFolder(app, product);
  if (!folder) return AskFolderQuestion(app);
  app.simulator.simFolder = *folder;
  if (!app.platform().fileExists(app.simulator.simFolder + "\\" + product.proofFile)) return AskFolderQuestion(app);
  WritePathVerified(app);
  WriteIniPlain(app.platform(), "MAIN", "FltSimPath", app.simulator.simFolder, app.settingsFile());
  app.showSimFolderInSettings();
  app.simulator.simPathVerified = true;
}

void BackUpOnce(Application& app, const Product& product) {
  if (ReadIniInt(app.platform(), "MAIN", "CloudBackUp", app.settingsFile()) != 0) return;
  if (!app.simulator.simPathVerified) return;
  if (!BackUpDefaultClouds(app)) {
    app.platform().messageBox(product.backupError, platform::MessageBoxButtons::Ok);
    return;
  }
  std::string one = "1";
  WriteIniString(app.platform(), "MAIN", "CloudBackUp", one, app.settingsFile());
}

short CloudSetSetting(Application& app, const char* key) {
  const int set = ReadIniInt(app.platform(), "MAIN", key, app.settingsFile());
  return set >= 1 && set <= 4 ? static_cast<short>(set) : 0;
}

// Restoring a box to another state than it shows counts as a change: its handler writes the key.
void LoadSettings(Application& app) {
  app.simulator.cloud3dSet = CloudSetSetting(app, "Cloud3d");
  app.simulator.cloudRegSet = CloudSetSetting(app, "CloudReg");
  Form5& settings = app.form5();
  settings.CheckBox1.setValue(ReadIniInt(app.platform(), "MAIN", "ATIS", app.settingsFile()) == 1 ? 1 : 0);
  settings.CheckBox2.setValue(ReadIniInt(app.platform(), "MAIN", "OVERCAST", app.settingsFile()) == 1 ? 1 : 0);
}

void LocateAndLoadSettings(Application& app, const Product& product) {
  LocateFolder(app, product);
  BackUpOnce(app, product);
  LoadSettings(app);
}

}  // namespace

bool BackUpDefaultClouds(Application& app) {
  for (const std::string& texture : CloudTextureCatalogue()) {
    const std::string from = SimulatorTexturePath(app.simulator.simFolder, texture);
    const std::string to = CloudSetPath(app.programFolder(), texture + "_" + std::to_string(kBackupSet));
    if (!app.platform().copyFile(from, to)) return false;
  }
  return true;
}

void LocateFs2000AndLoadSettings(Application& app) { LocateAndLoadSettings(app, kFs2000); }
void LocateCfs2AndLoadSettings(Application& app) { LocateAndLoadSettings(app, kCfs2); }

}  // namespace alm::core
