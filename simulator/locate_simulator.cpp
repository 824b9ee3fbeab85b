#include "simulator/locate_simulator.h"

#include <optional>
#include <string>

#include "common/ini_files.h"
#include "common/message_table.h"
#include "common/message_window.h"
#include "simulator/cloud_backup.h"
#include "simulator/settings_window.h"
#include "simulator/simulator_context.h"
#include "simulator/situation_redirect.h"

namespace alm::simulator {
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

// The folder question's file dialog, and the file whose presence proves the chosen folder.
struct FolderDialogText {
  const char* title;
  const char* filter;
  const char* proofFile;
};
constexpr FolderDialogText kFs2000Dialog{"Select FS2000 Executable", "FS2000.exe|*.exe", "FS2000.cfg"};
constexpr FolderDialogText kCfs2Dialog{"Select CFS2 Executable", "CFS2.exe|*.exe", "cfs2.exe"};

// A longer registry value than this is handled as one that cannot be read.
constexpr std::size_t kMaxRegistryFolder = 249;

void WritePathVerified(SimulatorContext& program) {
  std::string one = "1";
  common::WriteIniString(program.platform(), "MAIN", "PathVerified", one, program.settingsFile());
}

std::optional<std::string> RegistryFolder(SimulatorContext& program, const Product& product) {
  auto value = program.platform().readMachineRegistryText(product.registryKey, product.registryValue);
  if (!value || value->size() > kMaxRegistryFolder) return std::nullopt;
  return value;
}

// C:\Sims\FS2000\fs2000.exe gives C:\Sims\FS2000; a file at the root of a drive gives the drive.
std::string FolderOf(const std::string& file) {
  const auto slash = file.find_last_of('\\');
  return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

void AskFolderQuestion(SimulatorContext& program) {
  if (!common::ShowMessage(program, common::MessageKind::Question, common::kMessageSimulatorFolder)) {
    ExitProgram(program);
  }
  program.repaintSplash();
}

void LocateFolder(SimulatorContext& program, const Product& product) {
  if (program.simulator.simPathVerified) {
    program.simulator.simFolder = program.startup.fltSimPathAtStart;
    ShowSimFolderInSettings(program);
    WritePathVerified(program);
    return;
  }
  auto folder = RegistryFolder(program, product);
  if (!folder) return AskFolderQuestion(program);
  program.simulator.simFolder = *folder;
  if (!program.platform().fileExists(program.simulator.simFolder + "\\" + product.proofFile)) return AskFolderQuestion(program);
  WritePathVerified(program);
  common::WriteIniPlain(program.platform(), "MAIN", "FltSimPath", program.simulator.simFolder, program.settingsFile());
  ShowSimFolderInSettings(program);
  program.simulator.simPathVerified = true;
}

void BackUpOnce(SimulatorContext& program, const Product& product) {
  if (common::ReadIniInt(program.platform(), "MAIN", "CloudBackUp", program.settingsFile()) != 0) return;
  if (!program.simulator.simPathVerified) return;
  if (!BackUpDefaultClouds(program.platform(), program.simulator.simFolder, program.programFolder())) {
    program.platform().messageBox(product.backupError, platform::MessageBoxButtons::Ok);
    return;
  }
  std::string one = "1";
  common::WriteIniString(program.platform(), "MAIN", "CloudBackUp", one, program.settingsFile());
}

short CloudSetSetting(std::string_view settings, const char* key) {
  const int set = common::ReadIniIntFromText(settings, "MAIN", key);
  return set >= 1 && set <= 4 ? static_cast<short>(set) : 0;
}

// Restoring a box to another state than it shows counts as a change: its handler writes the key.
// The boxes' handlers write only their own keys, so the four keys come from one reading of the file.
void LoadSettings(SimulatorContext& program) {
  const std::string text = common::ReadIniTextForKeys(program.platform(), program.settingsFile());
  program.simulator.cloud3dSet = CloudSetSetting(text, "Cloud3d");
  program.simulator.cloudRegSet = CloudSetSetting(text, "CloudReg");
  Form5& settings = program.form5();
  settings.CheckBox1.setValue(common::ReadIniIntFromText(text, "MAIN", "ATIS") == 1 ? 1 : 0);
  settings.CheckBox2.setValue(common::ReadIniIntFromText(text, "MAIN", "OVERCAST") == 1 ? 1 : 0);
}

void LocateAndLoadSettings(SimulatorContext& program, const Product& product) {
  LocateFolder(program, product);
  BackUpOnce(program, product);
  LoadSettings(program);
}

}  // namespace

bool AnswerFolderQuestion(SimulatorContext& program) {
  const FolderDialogText& text = program.product.useCfs2 ? kCfs2Dialog : kFs2000Dialog;
  auto chosen = program.platform().openFileDialog({text.title, "", text.filter});
  if (!chosen) return false;
  program.simulator.simFolder = FolderOf(*chosen);
  if (!program.platform().fileExists(program.simulator.simFolder + "\\" + text.proofFile)) return false;
  WritePathVerified(program);
  common::WriteIniPlain(program.platform(), "MAIN", "FltSimPath", program.simulator.simFolder, program.settingsFile());
  ShowSimFolderInSettings(program);
  program.simulator.simPathVerified = true;
  return true;
}

void LocateFs2000AndLoadSettings(SimulatorContext& program) { LocateAndLoadSettings(program, kFs2000); }
void LocateCfs2AndLoadSettings(SimulatorContext& program) { LocateAndLoadSettings(program, kCfs2); }

}  // namespace alm::simulator
