#include "tools/cloudgen/texture_kind.h"

#include <cctype>
#include <string_view>

namespace alm::cloudgen {
namespace {

struct Prefix {
  std::string_view text;
  Family family;
};

// Longest first: CUMULONIMBUS before CUMULUS, CLDCN before CLD.
constexpr Prefix kFamilies[] = {
    {"CUMULONIMBUS", Family::Cumulonimbus}, {"CUMULUS", Family::Cumulus}, {"STRATUS", Family::Stratus},
    {"CIRRUS", Family::Cirrus},             {"CLDCN", Family::Puff},      {"CLD", Family::Puff},
};

struct CoverageName {
  std::string_view text;
  Coverage coverage;
};

constexpr CoverageName kCoverages[] = {{"_FEW", Coverage::Few},
                                       {"_SCATTERED", Coverage::Scattered},
                                       {"_BROKEN", Coverage::Broken},
                                       {"_OVERCAST", Coverage::Overcast}};

// Typical okta ranges: few 1-2, scattered 3-4, broken 5-7, overcast 8.
constexpr double kFractions[] = {0.16, 0.38, 0.66, 0.94};

constexpr std::string_view kAbove = "_ABOVE";

std::optional<TextureKind> LayerKind(Family family, std::string_view rest) {
  TextureKind kind{.family = family};
  if (rest.ends_with(kAbove)) {
    kind.above = true;
    rest.remove_suffix(kAbove.size());
  }
  for (const CoverageName& c : kCoverages) {
    if (rest == c.text) {
      kind.coverage = c.coverage;
      return kind;
    }
  }
  return std::nullopt;
}

std::optional<TextureKind> PuffKind(std::string_view digits) {
  if (digits.empty() || digits.size() > 2) return std::nullopt;
  int number = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return TextureKind{.family = Family::Puff, .variant = number};
}

}  // namespace

std::optional<TextureKind> KindOf(const std::string& texture) {
  const std::string_view name = texture;
  if (name == "JET") return TextureKind{.family = Family::JetTrail};
  if (name == "FOGGY") return TextureKind{.family = Family::Fog, .coverage = Coverage::Overcast};
  for (const Prefix& p : kFamilies) {
    if (!name.starts_with(p.text)) continue;
    const std::string_view rest = name.substr(p.text.size());
    return p.family == Family::Puff ? PuffKind(rest) : LayerKind(p.family, rest);
  }
  return std::nullopt;
}

double CoverageFraction(Coverage coverage) { return kFractions[static_cast<int>(coverage)]; }

SetFile SplitSetFile(const std::string& name) {
  const std::size_t underscore = name.rfind('_');
  const bool hasSet = underscore != std::string::npos && underscore + 2 == name.size() &&
                      std::isdigit(static_cast<unsigned char>(name.back()));
  if (!hasSet) return {name, 0};
  return {name.substr(0, underscore), name.back() - '0'};
}

}  // namespace alm::cloudgen
