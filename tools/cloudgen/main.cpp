// Host tool: paints the cloud sets that ship beside the program, the simulator's stand-in default
// textures and the settings window's set buttons.
//   cloudgen <output folder>   writes <output>/Clouds, <output>/demo-textures and <output>/Images
#include <cstdio>
#include <filesystem>

#include "tools/cloudgen/generation.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cloudgen <output folder>\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  alm::cloudgen::TextureShelf shelf;
  bool ok = alm::cloudgen::WriteShippedSets(root / "Clouds", shelf);
  ok = alm::cloudgen::WriteStockTextures(root / "demo-textures", shelf) && ok;
  ok = alm::cloudgen::WriteSetButtons(root / "Images", shelf) && ok;
  return ok ? 0 : 1;
}
