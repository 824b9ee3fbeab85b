// The GIF icons: each map icon set names its pictures by its prefix and the heading sector, 0 to
// 7, whose centre heading the aircraft points to; the bar's two side views.
#include <iterator>
#include <string>

#include "tools/artgen/aircraft_icons.h"
#include "tools/artgen/instrument_art.h"

namespace alm::artgen {
namespace {

struct MapIconSet {
  const char* prefix;
  IconAircraft aircraft;
};

constexpr MapIconSet kMapIconSets[] = {{"plane", IconAircraft::Jet}, {"cess", IconAircraft::LightAircraft}};

// Sector n's centre heading: south for 0, then on clockwise in steps of 45 degrees.
constexpr double kSectorHeadings[] = {180, 225, 270, 315, 0, 45, 90, 135};

struct SideIcon {
  const char* file;
  IconAircraft aircraft;
};

constexpr SideIcon kSideIcons[] = {{"altjet.gif", IconAircraft::Jet}, {"altcess.gif", IconAircraft::LightAircraft}};

}  // namespace

std::vector<IconPicture> IconPictures() {
  std::vector<IconPicture> icons;
  for (const MapIconSet& set : kMapIconSets) {
    for (std::size_t sector = 0; sector < std::size(kSectorHeadings); ++sector) {
      icons.push_back({std::string(set.prefix) + std::to_string(sector) + ".gif",
                       DrawMapIcon(set.aircraft, kSectorHeadings[sector])});
    }
  }
  for (const SideIcon& side : kSideIcons) icons.push_back({side.file, DrawSideIcon(side.aircraft)});
  return icons;
}

}  // namespace alm::artgen
