// The headless machine the benchmarks start the program on: a fresh disk with the program folder
// (product chosen, settings naming the simulator) and an installed simulator, so start-up asks nothing.
#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "platform/headless/headless_files.h"

namespace alm::bench {

inline constexpr char kProgramFolder[] = "C:\\Aerolume";

inline std::filesystem::path FreshBenchRoot() {
  std::random_device seed;
  auto root = std::filesystem::temp_directory_path() / ("alm-bench-" + std::to_string(seed()));
  std::filesystem::create_directories(root);
  return root;
}

inline void PutInstalledProgramAndSimulator(headless::HeadlessFiles& files) {
  for (const char* folder : {"\\Images", "\\Data", "\\Clouds", "\\Scenarios"}) {
    files.makeFolder(std::string(kProgramFolder) + folder);
  }
  files.putFile(std::string(kProgramFolder) + "\\sim.cfg", "0\r\n");
  files.putFile(std::string(kProgramFolder) + "\\Aerolume.cfg", "[MAIN]\r\nFltSimPath=C:\\FS2000\r\nCloudBackUp=1\r\n");
  files.putFile("C:\\FS2000\\fs2000.exe", "MZ");
  files.putFile("C:\\FS2000\\FS2000.cfg", "[MAIN]\r\nUser Objects=1\r\n\r\n[PREFS]\r\nSITUATION=Flights\\Demo\r\n");
}

}  // namespace alm::bench
