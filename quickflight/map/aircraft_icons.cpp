/*
 * Maps a whole-degree heading to one of eight icon sectors through a table of half-open ranges. It
 * also rewrites the map's icon file names for the chosen type, numbering each name by its index.
 */
#include "quickflight/map/aircraft_icons.h"

#include "common/program_context.h"

namespace alm::quickflight {
namespace {

// Half-open ranges [from, below); 360.5 takes a heading of 360 into the north sector.
struct HeadingRange {
  double from;
  double below;
  int sector;
};
// North wraps across 0, so sector 4 has two ranges: 350 falls in the first and 10 in the second.
// Whole-degree headings never land on a half-degree boundary.
constexpr HeadingRange kIconSectors[] = {
    {157.5, 202.5, 0}, {202.5, 247.5, 1}, {247.5, 292.5, 2}, {292.5, 337.5, 3}, {337.5, 360.5, 4},
    {0, 22.5, 4},      {22.5, 67.5, 5},   {67.5, 112.5, 6},  {112.5, 157.5, 7},
};

struct TypeIcons {
  const char* type;
  const char* baseName;
};
constexpr TypeIcons kIconsByType[] = {{"Hvy Aircraft", "Images\\plane"}, {"Lt Aircraft", "Images\\cess"}};
constexpr char kIconEnding[] = ".gif";

}  // namespace

int IconSectorOf(int heading) {
  for (const HeadingRange& r : kIconSectors) {
    if (heading >= r.from && heading < r.below) return r.sector;
  }
  return kNorthIconSector;
}

void RefreshIconFiles(const common::ProgramContext& program, MapState& map, const std::string& aircraftType) {
  for (const TypeIcons& icons : kIconsByType) {
    if (aircraftType != icons.type) continue;
    for (std::size_t n = 0; n < map.aircraftIconFiles.size(); ++n) {
      // Names are numbered by array index; entry 3 for "Lt Aircraft" becomes Images\cess3.gif
      // beside the program.
      map.aircraftIconFiles[n] = program.programPath(icons.baseName + std::to_string(n) + kIconEnding);
    }
  }
}

}  // namespace alm::quickflight
