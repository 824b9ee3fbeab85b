#include "simulator/cloud_writer.h"

#include "common/ini_files.h"
#include "simulator/cloud_catalogue.h"
#include "simulator/settings_window.h"
#include "simulator/simulator_context.h"

namespace alm::simulator {
namespace {

// How a row picks its source file.
enum class Source {
  RegularSet,             // NAME_b
  BackupSet,              // NAME_4
  NewOvercast,            // NAME_1 with New Overcast, else NAME_4
  NewOvercastUnlessBackup,  // NAME_1 with New Overcast when b is not 4, else NAME_4
  JetTrails,              // JET with Jet Trails, else NAME_b
  Fog,                    // FOGGY with Fog, else NAME_4
};

struct Row {
  const char* target;
  const char* source;
  Source rule;
  bool onlyWithBackupSet;  // made only when b is 4
};

constexpr Row kRows[] = {
    {"CIRRUS_BROKEN", "CIRRUS_BROKEN", Source::RegularSet, false},
    {"CIRRUS_FEW", "CIRRUS_FEW", Source::RegularSet, false},
    {"CIRRUS_OVERCAST", "CIRRUS_OVERCAST", Source::NewOvercast, false},
    {"CIRRUS_SCATTERED", "CIRRUS_SCATTERED", Source::RegularSet, false},
    {"CUMULONIMBUS_BROKEN", "CUMULUS_BROKEN", Source::RegularSet, false},
    {"CUMULONIMBUS_BROKEN_ABOVE", "CUMULUS_BROKEN_ABOVE", Source::RegularSet, false},
    {"CUMULONIMBUS_FEW", "CUMULUS_FEW", Source::RegularSet, false},
    {"CUMULONIMBUS_FEW_ABOVE", "CUMULUS_FEW_ABOVE", Source::RegularSet, false},
    {"CUMULONIMBUS_OVERCAST_ABOVE", "CUMULONIMBUS_OVERCAST_ABOVE", Source::NewOvercastUnlessBackup, false},
    {"CUMULONIMBUS_SCATTERED", "CUMULUS_SCATTERED", Source::RegularSet, false},
    {"CUMULONIMBUS_SCATTERED_ABOVE", "CUMULUS_SCATTERED_ABOVE", Source::RegularSet, false},
    {"CUMULUS_BROKEN", "CUMULUS_BROKEN", Source::RegularSet, false},
    {"CUMULUS_BROKEN_ABOVE", "CUMULUS_BROKEN_ABOVE", Source::RegularSet, false},
    {"CUMULUS_FEW", "CUMULUS_FEW", Source::JetTrails, false},
    {"CUMULUS_FEW_ABOVE", "CUMULUS_FEW_ABOVE", Source::JetTrails, false},
    {"CUMULUS_OVERCAST", "CUMULUS_OVERCAST", Source::BackupSet, true},
    {"CUMULUS_OVERCAST_ABOVE", "CUMULUS_OVERCAST_ABOVE", Source::BackupSet, true},
    {"CUMULUS_OVERCAST", "CUMULUS_OVERCAST", Source::NewOvercast, false},
    {"CUMULUS_OVERCAST_ABOVE", "CUMULUS_OVERCAST_ABOVE", Source::NewOvercast, false},
    {"CUMULUS_SCATTERED", "CUMULUS_SCATTERED", Source::RegularSet, false},
    {"CUMULUS_SCATTERED_ABOVE", "CUMULUS_SCATTERED_ABOVE", Source::RegularSet, false},
    {"STRATUS_BROKEN", "STRATUS_BROKEN", Source::RegularSet, false},
    {"STRATUS_BROKEN_ABOVE", "STRATUS_BROKEN_ABOVE", Source::RegularSet, false},
    {"STRATUS_FEW", "STRATUS_FEW", Source::RegularSet, false},
    {"STRATUS_FEW_ABOVE", "STRATUS_FEW_ABOVE", Source::RegularSet, false},
    {"STRATUS_OVERCAST", "STRATUS_OVERCAST", Source::NewOvercast, false},
    {"STRATUS_OVERCAST_ABOVE", "STRATUS_OVERCAST_ABOVE", Source::NewOvercast, false},
    {"STRATUS_OVERCAST", "STRATUS_OVERCAST", Source::Fog, false},
    {"STRATUS_OVERCAST_ABOVE", "STRATUS_OVERCAST_ABOVE", Source::Fog, false},
    {"STRATUS_OVERCAST", "STRATUS_OVERCAST", Source::BackupSet, true},
    {"STRATUS_OVERCAST_ABOVE", "STRATUS_OVERCAST_ABOVE", Source::BackupSet, true},
    {"STRATUS_SCATTERED", "STRATUS_SCATTERED", Source::RegularSet, false},
    {"STRATUS_SCATTERED_ABOVE", "STRATUS_SCATTERED_ABOVE", Source::RegularSet, false},
};

constexpr int kThreeDimensionalTextures = 10;

std::string WithSet(const char* name, int set) { return std::string(name) + "_" + std::to_string(set); }

std::string RowSource(const Row& row, const CloudChoice& c) {
  const int b = c.regularSet;
  switch (row.rule) {
    case Source::RegularSet: return WithSet(row.source, b);
    case Source::BackupSet: return WithSet(row.source, kBackupSet);
    case Source::NewOvercast: return WithSet(row.source, c.newOvercast ? 1 : kBackupSet);
    case Source::NewOvercastUnlessBackup:
      return WithSet(row.source, c.newOvercast && b != kBackupSet ? 1 : kBackupSet);
    case Source::JetTrails: return c.jetTrails ? std::string("JET") : WithSet(row.source, b);
    case Source::Fog: return c.fog ? std::string("FOGGY") : WithSet(row.source, kBackupSet);
  }
  return {};
}

void RecordChoice(SimulatorContext& program, const CloudChoice& c) {
  std::string a = std::to_string(c.threeDimensionalSet);
  std::string b = std::to_string(c.regularSet);
  common::WriteIniString(program.platform(), "MAIN", "Cloud3d", a, program.settingsFile());
  common::WriteIniString(program.platform(), "MAIN", "CloudReg", b, program.settingsFile());
  program.simulator.cloud3dSet = c.threeDimensionalSet;
  program.simulator.cloudRegSet = c.regularSet;
}

// A texture is replaced only once its backup is there: a backup that stopped early (a texture was
// missing) leaves the rest as the simulator's own, which the next try of the backup then still finds.
bool IsBackedUp(SimulatorContext& program, const std::string& texture) {
  return program.platform().fileExists(CloudSetPath(program.programFolder(), texture + "_" + std::to_string(kBackupSet)));
}

}  // namespace

std::vector<CloudCopy> CloudCopies(const CloudChoice& choice) {
  std::vector<CloudCopy> copies;
  for (const Row& row : kRows) {
    if (row.onlyWithBackupSet && choice.regularSet != kBackupSet) continue;
    copies.push_back({RowSource(row, choice), row.target});
  }
  for (int i = 1; i <= kThreeDimensionalTextures; ++i) {
    const std::string source = "CLD" + std::to_string(i) + "_" + std::to_string(choice.threeDimensionalSet);
    copies.push_back({source, "CLD" + std::to_string(i)});
    copies.push_back({source, "CLDCN" + std::to_string(i)});
  }
  return copies;
}

bool WriteCloudTextures(SimulatorContext& program, const CloudChoice& choice) {
  for (const CloudCopy& copy : CloudCopies(choice)) {
    const std::string from = CloudSetPath(program.programFolder(), copy.source);
    const std::string to = SimulatorTexturePath(program.simulator.simFolder, copy.target);
    if (!IsBackedUp(program, copy.target) || !program.platform().copyFile(from, to)) {
      program.platform().messageBox(kCopyError, platform::MessageBoxButtons::Ok);
      return false;
    }
  }
  RecordChoice(program, choice);
  return true;
}

bool WriteCloudTextures(SimulatorContext& program) { return WriteCloudTextures(program, ReadCloudChoice(program)); }

}  // namespace alm::simulator
