// What a cloud texture shows, read from its name.
#pragma once

#include <optional>
#include <string>

namespace alm::cloudgen {

enum class Family { Cirrus, Cumulus, Stratus, Cumulonimbus, Puff, JetTrail, Fog };
enum class Coverage { Few, Scattered, Broken, Overcast };

struct TextureKind {
  Family family = Family::Cumulus;
  Coverage coverage = Coverage::Few;
  bool above = false;  // the layer seen from above
  int variant = 0;     // the number of a 3D puff (CLD3: 3)
};

// The simulator's texture name (CUMULUS_FEW_ABOVE, CLDCN4, JET, FOGGY); nothing for an unknown name.
std::optional<TextureKind> KindOf(const std::string& texture);

// The fraction of the sky a layer of this coverage hides.
double CoverageFraction(Coverage coverage);

// A file of the Clouds folder split into its texture and its set: CUMULUS_FEW_2 is CUMULUS_FEW of
// set 2; JET and FOGGY belong to no set (0).
struct SetFile {
  std::string texture;
  int set = 0;
};
SetFile SplitSetFile(const std::string& name);

}  // namespace alm::cloudgen
