#include "simulator/aircraft_titles.h"

#include "common/ini_text.h"
#include "common/text_rules.h"
#include "platform/platform.h"
#include "ui/list_order.h"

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

void ListAircraft(platform::Platform& platform, std::string folder, AircraftState& aircraft) {
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  std::vector<std::string> titles;
  for (const std::string& cfg : AircraftConfigs(platform, folder)) {
    if (!platform.fileExists(cfg)) continue;
    std::string title = ReadTitle(platform, cfg);
    if (!title.empty()) titles.push_back(std::move(title));
  }
  for (const char* fixed : kFixedTitles) titles.emplace_back(fixed);
  ui::SortAsList(titles);
  if (titles.size() > kMaxAircraftTitles) titles.resize(kMaxAircraftTitles);
  aircraft.aircraftTitles = std::move(titles);
  aircraft.aircraftCount = static_cast<short>(aircraft.aircraftTitles.size());
}

}  // namespace alm::simulator
