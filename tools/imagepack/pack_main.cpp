// imagepack_pack FOLDER OUTPUT: packs every file of FOLDER into the picture package's payload.
// Runs on the build machine; the Windows build embeds its output in the package program.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/imagepack/picture_archive.h"

namespace fs = std::filesystem;

namespace {

struct LoadedFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

bool Fail(const std::string& message) {
  std::cerr << "imagepack_pack: " << message << "\n";
  return false;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sorted by name, so that the same pictures always give the same payload.
bool LoadFolder(const fs::path& folder, std::vector<LoadedFile>& files) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    // Every picture lies directly in the folder; anything else would be left out of the package.
    if (!entry.is_regular_file()) return Fail("not a plain file: " + entry.path().string());
    files.push_back({entry.path().filename().string(), ReadBytes(entry.path())});
  }
  if (error) return Fail("cannot read the folder " + folder.string() + ": " + error.message());
  if (files.empty()) return Fail("no pictures in " + folder.string());
  std::sort(files.begin(), files.end(), [](const LoadedFile& a, const LoadedFile& b) { return a.name < b.name; });
  return true;
}

bool WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return out.good() || Fail("cannot write " + path.string());
}

bool Pack(const fs::path& folder, const fs::path& output) {
  std::vector<LoadedFile> files;
  if (!LoadFolder(folder, files)) return false;
  std::vector<alm::imagepack::ArchiveEntry> entries;
  for (const LoadedFile& file : files) entries.push_back({file.name, file.bytes});
  auto archive = alm::imagepack::WriteArchive(entries);
  if (!archive) return Fail("a file name in " + folder.string() + " cannot go into the package");
  if (!WriteBytes(output, *archive)) return false;
  std::cout << "packed " << files.size() << " files, " << archive->size() << " bytes, into " << output.string()
            << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: imagepack_pack FOLDER OUTPUT\n";
    return 2;
  }
  return Pack(argv[1], argv[2]) ? 0 : 1;
}
