#include "tools/dbgen/output_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace alm::dbgen {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

bool WriteIfChanged(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  if (const auto old = ReadWholeFile(path);
      old && std::equal(old->begin(), old->end(), bytes.begin(), bytes.end(),
                        [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; })) {
    return true;
  }
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  // Written beside the target and renamed over it, so that a stopped build leaves no half file.
  const std::filesystem::path work = path.string() + ".new";
  {
    std::ofstream out(work, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code failed;
  std::filesystem::rename(work, path, failed);
  return !failed;
}

}  // namespace alm::dbgen
