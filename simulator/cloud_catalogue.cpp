#include "simulator/cloud_catalogue.h"

namespace alm::simulator {
namespace {

constexpr const char* kCirrus[] = {"CIRRUS_BROKEN", "CIRRUS_FEW", "CIRRUS_OVERCAST", "CIRRUS_SCATTERED"};
constexpr const char* kLayeredKinds[] = {"CUMULONIMBUS", "CUMULUS", "STRATUS"};
constexpr const char* kLayerSuffixes[] = {"_BROKEN",    "_BROKEN_ABOVE",    "_FEW",       "_FEW_ABOVE",
                                          "_OVERCAST", "_OVERCAST_ABOVE", "_SCATTERED", "_SCATTERED_ABOVE"};
constexpr int kThreeDimensionalTextures = 10;

std::vector<std::string> BuildCatalogue() {
  std::vector<std::string> names(std::begin(kCirrus), std::end(kCirrus));
  for (const char* kind : kLayeredKinds) {
    for (const char* suffix : kLayerSuffixes) names.push_back(std::string(kind) + suffix);
  }
  for (int i = 1; i <= kThreeDimensionalTextures; ++i) {
    names.push_back("CLD" + std::to_string(i));
    names.push_back("CLDCN" + std::to_string(i));
  }
  return names;
}

}  // namespace

const std::vector<std::string>& CloudTextureCatalogue() {
  static const std::vector<std::string> catalogue = BuildCatalogue();
  return catalogue;
}

std::string SimulatorTexturePath(const std::string& simFolder, const std::string& texture) {
  return simFolder + "\\Texture\\" + texture + ".bmp";
}

std::string CloudSetPath(const std::string& programFolder, const std::string& name) {
  return programFolder + "\\Clouds\\" + name + ".bmp";
}

}  // namespace alm::simulator
