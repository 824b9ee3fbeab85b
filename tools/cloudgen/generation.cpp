#include "tools/cloudgen/generation.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

#include "gfx/bmp_writer.h"
#include "simulator/cloud_catalogue.h"
#include "tools/cloudgen/button_painter.h"
#include "tools/cloudgen/file_output.h"
#include "tools/cloudgen/looks.h"
#include "tools/cloudgen/preview_painter.h"
#include "tools/cloudgen/shipped_files.h"
#include "tools/cloudgen/texture_painter.h"

namespace alm::cloudgen {
namespace {

constexpr int kStockSet = 0;
constexpr int kPuffVariants = 10;

enum class Preview { Puffs, Layers };

struct SetButton {
  const char* file;
  const char* caption;
  Preview preview;
  int set;  // kStockSet for the simulator's own textures
};

constexpr SetButton kSetButtons[] = {
    {"puf1", "3D Set 1", Preview::Puffs, 1},       {"puf2", "3D Set 2", Preview::Puffs, 2},
    {"puf3", "3D Set 3", Preview::Puffs, 3},       {"puf2000", "FS2000 Default", Preview::Puffs, kStockSet},
    {"reg1", "Set 1", Preview::Layers, 1},         {"reg2", "Set 2", Preview::Layers, 2},
    {"reg3", "Set 3", Preview::Layers, 3},         {"reg2000", "FS2000 Default", Preview::Layers, kStockSet},
};

// The two layers a regular-set button shows: a higher scattered cumulus deck over lower stratus.
constexpr const char* kPreviewHighLayer = "CUMULUS_SCATTERED";
constexpr const char* kPreviewLowLayer = "STRATUS_SCATTERED";

std::string ShelfName(const std::string& texture, int set) {
  return set == kStockSet ? texture : texture + "_" + std::to_string(set);
}

bool Report(const std::filesystem::path& file, bool written) {
  if (!written) std::fprintf(stderr, "cloudgen: cannot write %s\n", file.string().c_str());
  return written;
}

struct PaintJob {
  const Look* look;
  std::string texture;
  std::string fileName;
  std::optional<gfx::Bitmap> bitmap;
};

// Every texture is independent of the others: paint them on all cores, as the tool runs in every build.
void PaintAll(std::vector<PaintJob>& jobs) {
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      jobs[i].bitmap = PaintTexture(*jobs[i].look, jobs[i].texture);
    }
  };
  const unsigned count = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
  for (std::thread& thread : threads) thread.join();
}

bool PaintAndWrite(const std::filesystem::path& folder, std::vector<PaintJob> jobs, TextureShelf& shelf) {
  PaintAll(jobs);
  bool ok = true;
  for (PaintJob& job : jobs) {
    if (!job.bitmap) {
      std::fprintf(stderr, "cloudgen: no painter for %s\n", job.texture.c_str());
      ok = false;
      continue;
    }
    const std::filesystem::path file = folder / (job.fileName + ".bmp");
    ok = Report(file, WriteIfChanged(file, gfx::EncodeBmp32(*job.bitmap))) && ok;
    shelf[job.fileName] = std::move(*job.bitmap);
  }
  return ok;
}

const gfx::Bitmap* Find(const TextureShelf& shelf, const std::string& name) {
  const auto it = shelf.find(name);
  return it == shelf.end() ? nullptr : &it->second;
}

std::optional<gfx::Bitmap> PaintPreview(const SetButton& button, const TextureShelf& shelf) {
  if (button.preview == Preview::Puffs) {
    std::vector<const gfx::Bitmap*> puffs;
    for (int i = 1; i <= kPuffVariants; ++i) {
      if (const gfx::Bitmap* puff = Find(shelf, ShelfName("CLD" + std::to_string(i), button.set))) puffs.push_back(puff);
    }
    return PaintPuffPreview(puffs);
  }
  const gfx::Bitmap* high = Find(shelf, ShelfName(kPreviewHighLayer, button.set));
  const gfx::Bitmap* low = Find(shelf, ShelfName(kPreviewLowLayer, button.set));
  if (!high || !low) return std::nullopt;
  return PaintLayerPreview(*high, *low);
}

}  // namespace

bool WriteShippedSets(const std::filesystem::path& folder, TextureShelf& shelf) {
  std::vector<PaintJob> jobs;
  for (const std::string& name : ShippedCloudFiles()) {
    const SetFile file = SplitSetFile(name);
    const Look& look = file.set == 0 ? StockLook() : ShippedLook(file.set);
    jobs.push_back({&look, file.texture, name, std::nullopt});
  }
  return PaintAndWrite(folder, std::move(jobs), shelf);
}

bool WriteStockTextures(const std::filesystem::path& folder, TextureShelf& shelf) {
  std::vector<PaintJob> jobs;
  for (const std::string& texture : simulator::CloudTextureCatalogue()) {
    jobs.push_back({&StockLook(), texture, texture, std::nullopt});
  }
  return PaintAndWrite(folder, std::move(jobs), shelf);
}

bool WriteSetButtons(const std::filesystem::path& folder, const TextureShelf& shelf) {
  bool ok = true;
  for (const SetButton& button : kSetButtons) {
    std::optional<gfx::Bitmap> preview = PaintPreview(button, shelf);
    if (!preview) {
      std::fprintf(stderr, "cloudgen: textures for %s missing\n", button.file);
      ok = false;
      continue;
    }
    AddCaption(*preview, button.caption);
    for (const ButtonStateFile& state : kButtonStates) {
      const std::filesystem::path file = folder / (std::string(button.file) + state.suffix + ".bmp");
      ok = Report(file, WriteIfChanged(file, gfx::EncodeBmp24(ButtonFace(*preview, state.state)))) && ok;
    }
  }
  return ok;
}

}  // namespace alm::cloudgen
