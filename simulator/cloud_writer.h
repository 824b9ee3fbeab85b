// Puts the user's choice of cloud sets into the simulator's Texture folder.
#pragma once

#include <string>
#include <vector>

namespace alm::simulator {

class SimulatorContext;

// The error box of a file that cannot be written: a copy of the writer that fails, and a quick
// flight whose flight file cannot be written.
inline constexpr char kCopyError[] =
    "There was an error processing your last command. Most likely files are missing, or have been moved, or files "
    "in the FS2000\\Textures folder are set with the Read Only attribute to them. All files in this folder should "
    "be Archive. Please check your documentation for additional help.";

struct CloudChoice {
  short threeDimensionalSet = 0;  // a: 1 to 4, 0 when none is chosen
  short regularSet = 0;           // b
  bool newOvercast = false;
  bool fog = false;
  bool jetTrails = false;
};

struct CloudCopy {
  std::string source;  // name in the Clouds folder, without .bmp
  std::string target;  // texture name in the simulator, without .bmp
};

// The copies of one run in their order; several targets are written more than once and the last
// copy stays.
std::vector<CloudCopy> CloudCopies(const CloudChoice& choice);

// Makes the copies, stops at the first that fails (with the error box), then records the choice.
// Returns whether it completed.
bool WriteCloudTextures(SimulatorContext& program, const CloudChoice& choice);
// The same with the choice the settings window shows.
bool WriteCloudTextures(SimulatorContext& program);

}  // namespace alm::simulator
