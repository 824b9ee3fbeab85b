// OK in the settings window copies 49 full-size textures; the writer should cost no more than the
// copies themselves. Source files: the shipped sets of a native build when present (ALM_CLOUDS_DIR,
// else build/native/generated/Clouds of this checkout), real-size stand-ins for any that are not.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/application.h"
#include "platform/headless/headless_platform.h"
#include "simulator/cloud_catalogue.h"
#include "simulator/cloud_writer.h"

namespace {

namespace fs = std::filesystem;

constexpr char kProgramFolder[] = "C:\\Aerolume";
constexpr char kSimFolder[] = "C:\\FS2000";
constexpr int kTextureSide = 256;
constexpr int kBmpHeaderSize = 54;

// A 256 x 256 picture of 32 bits per pixel, as the simulator's cloud textures are: 262,198 bytes.
std::string TextureBmp(std::uint8_t shade) {
  const std::uint32_t pixels = kTextureSide * kTextureSide * 4;
  const std::uint32_t size = kBmpHeaderSize + pixels;
  std::string bmp(size, static_cast<char>(shade));
  auto put = [&bmp](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) bmp[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put(0, 'B' | ('M' << 8), 2);
  put(2, size, 4);
  put(6, 0, 4);
  put(10, kBmpHeaderSize, 4);
  put(14, 40, 4);
  put(18, kTextureSide, 4);
  put(22, kTextureSide, 4);
  put(26, 1, 2);
  put(28, 32, 2);
  for (std::size_t at = 30; at < kBmpHeaderSize; ++at) bmp[at] = 0;
  put(34, pixels, 4);
  return bmp;
}

fs::path ShippedClouds() {
  if (const char* dir = std::getenv("ALM_CLOUDS_DIR")) return dir;
  return fs::path(__FILE__).parent_path().parent_path() / "build" / "native" / "generated" / "Clouds";
}

std::string ShippedOrStandIn(const fs::path& shipped, const std::string& name, int n) {
  std::ifstream in(shipped / (name + ".bmp"), std::ios::binary);
  if (in) return std::string(std::istreambuf_iterator<char>(in), {});
  return TextureBmp(static_cast<std::uint8_t>(n));
}

class CloudMachine {
 public:
  CloudMachine()
      : root_(fs::temp_directory_path() / ("alm-bench-" + std::to_string(std::random_device{}()))), platform_(root_) {
    platform_.setProgramFolder(kProgramFolder);
    platform_.files().makeFolder(std::string(kSimFolder) + "\\Texture");
    const fs::path shipped = ShippedClouds();
    int n = 0;
    for (const alm::simulator::CloudCopy& copy : alm::simulator::CloudCopies(kChoice)) {
      const std::string path = alm::simulator::CloudSetPath(kProgramFolder, copy.source);
      if (platform_.fileExists(path)) continue;
      platform_.files().putFile(path, ShippedOrStandIn(shipped, copy.source, ++n));
    }
    app_ = std::make_unique<alm::app::Application>(platform_);
    app_->simulator.simFolder = kSimFolder;
  }
  ~CloudMachine() {
    app_.reset();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  CloudMachine(const CloudMachine&) = delete;
  CloudMachine& operator=(const CloudMachine&) = delete;

  static constexpr alm::simulator::CloudChoice kChoice{2, 3, true, true, true};

  alm::app::Application& app() { return *app_; }
  alm::headless::HeadlessPlatform& platform() { return platform_; }

 private:
  fs::path root_;
  alm::headless::HeadlessPlatform platform_;
  std::unique_ptr<alm::app::Application> app_;
};

// The bytes one run copies, whatever size the shipped files have.
std::uint64_t BytesPerRun(alm::headless::HeadlessPlatform& platform) {
  std::uint64_t total = 0;
  for (const alm::simulator::CloudCopy& c : alm::simulator::CloudCopies(CloudMachine::kChoice)) {
    total += platform.fileLength(alm::simulator::CloudSetPath(kProgramFolder, c.source)).value_or(0);
  }
  return total;
}

void Report(benchmark::State& state, CloudMachine& machine, std::size_t copies) {
  state.counters["copies"] = static_cast<double>(copies);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BytesPerRun(machine.platform())));
}

void BM_WriteCloudTextures(benchmark::State& state) {
  CloudMachine machine;
  const std::size_t copies = alm::simulator::CloudCopies(CloudMachine::kChoice).size();
  for (auto _ : state) {
    if (!alm::simulator::WriteCloudTextures(machine.app(), CloudMachine::kChoice)) state.SkipWithError("a copy failed");
  }
  Report(state, machine, copies);
}
BENCHMARK(BM_WriteCloudTextures)->Unit(benchmark::kMillisecond);

void BM_SameCopiesByPlainCopyFile(benchmark::State& state) {
  CloudMachine machine;
  const auto copies = alm::simulator::CloudCopies(CloudMachine::kChoice);
  std::vector<std::pair<std::string, std::string>> paths;
  for (const alm::simulator::CloudCopy& c : copies) {
    paths.emplace_back(alm::simulator::CloudSetPath(kProgramFolder, c.source),
                       alm::simulator::SimulatorTexturePath(kSimFolder, c.target));
  }
  for (auto _ : state) {
    for (const auto& [from, to] : paths) {
      if (!machine.platform().copyFile(from, to)) state.SkipWithError("a copy failed");
    }
  }
  Report(state, machine, copies.size());
}
BENCHMARK(BM_SameCopiesByPlainCopyFile)->Unit(benchmark::kMillisecond);

}  // namespace
