// The simulator's cloud textures by name, and where the program keeps its cloud sets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace alm::simulator {

// The 28 named textures, then for 1 to 10 the CLD texture and the CLDCN texture of that number.
const std::vector<std::string>& CloudTextureCatalogue();

// "<simFolder>\Texture\NAME.bmp"
std::string SimulatorTexturePath(const std::string& simFolder, const std::string& texture);
// "<program folder>\Clouds\NAME.bmp" (NAME may carry its set: CUMULUS_FEW_2)
std::string CloudSetPath(const std::string& programFolder, const std::string& name);

inline constexpr int kBackupSet = 4;

// The largest cloud texture the backup copies: far above any of the simulator's own, and small
// enough to hold in memory on the way.
inline constexpr std::uint64_t kMaxCloudTextureBytes = 16u * 1024 * 1024;

}  // namespace alm::simulator
