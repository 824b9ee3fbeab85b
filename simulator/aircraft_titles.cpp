#include "simulator/aircraft_titles.h"

#include "common/ini_text.h"
#include "common/text_rules.h"
#include "platform/platform.h"
#include "ui/controls.h"

namespace alm::simulator {
namespace {

constexpr char kTitleDefault[] = "title";
constexpr std::size_t kMaxTitleCharacters = 254;
constexpr const char* kFixedTitles[] = {"Cessna Skylane 182S", "Cessna Skylane 182S IFR"};

// The platform's plain profile read: the default stands in for a missing section or key, a present
// but empty key reads empty.
std::string ReadTitle(platform::Platform& platform, const std::string& cfg) {
  auto bytes = platform.readFile(cfg);
  if (!bytes) return {};
  const std::string text(bytes->begin(), bytes->end());
  std::string title = common::WithoutQuotePair(common::FindIniValue(text, "fltsim.0", "title").value_or(kTitleDefault));
  if (title.size() > kMaxTitleCharacters) title.resize(kMaxTitleCharacters);
  return common::TrimBlanks(title);
}

std::vector<std::string> AircraftConfigs(platform::Platform& platform, const std::string& folder) {
  std::vector<std::string> configs;
  for (const platform::FolderEntry& e : platform.listFolder(folder + "*")) {
    if (!e.isFolder || e.isHidden || e.isSystem || e.name == "." || e.name == "..") continue;
    if (configs.size() == kMaxAircraftFolders) break;
    configs.push_back(folder + e.name + "\\aircraft.cfg");
  }
  return configs;
}

}  // namespace

void ListAircraft(platform::Platform& platform, ui::ListBox& list, std::string folder) {
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  for (const std::string& cfg : AircraftConfigs(platform, folder)) {
    if (!platform.fileExists(cfg)) continue;
    const std::string title = ReadTitle(platform, cfg);
    if (!title.empty()) list.addItem(title);
  }
  for (const char* fixed : kFixedTitles) list.addItem(fixed);
}

void CopyAircraftTitles(const ui::ListBox& list, AircraftState& aircraft) {
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(list.listCount()), kMaxAircraftTitles);
  aircraft.aircraftTitles.assign(list.items().begin(), list.items().begin() + static_cast<long>(count));
  aircraft.aircraftCount = static_cast<short>(count);
}

}  // namespace alm::simulator
