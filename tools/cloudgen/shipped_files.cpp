#include "tools/cloudgen/shipped_files.h"

#include <set>

#include "simulator/cloud_catalogue.h"
#include "simulator/cloud_writer.h"
#include "tools/cloudgen/texture_kind.h"

namespace alm::cloudgen {
namespace {

constexpr short kFirstShippedSet = 1;
constexpr short kLastShippedSet = 3;
constexpr int kOptionCombinations = 8;  // New Overcast, Fog, Jet Trails

simulator::CloudChoice Choice(short a, short b, int options) {
  return simulator::CloudChoice{.threeDimensionalSet = a,
                           .regularSet = b,
                           .newOvercast = (options & 1) != 0,
                           .fog = (options & 2) != 0,
                           .jetTrails = (options & 4) != 0};
}

}  // namespace

std::vector<std::string> ShippedCloudFiles() {
  std::set<std::string> names;
  for (short a = kFirstShippedSet; a <= kLastShippedSet; ++a) {
    for (short b = kFirstShippedSet; b <= kLastShippedSet; ++b) {
      for (int options = 0; options < kOptionCombinations; ++options) {
        for (const simulator::CloudCopy& copy : simulator::CloudCopies(Choice(a, b, options))) {
          // Set 4 is the backup of the simulator's own textures, made on the user's machine.
          if (SplitSetFile(copy.source).set != simulator::kBackupSet) names.insert(copy.source);
        }
      }
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace alm::cloudgen
