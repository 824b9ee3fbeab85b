#include "tools/artgen/file_bytes.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace alm::artgen {

Bytes ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteWhenChanged(const std::filesystem::path& folder, const std::filesystem::path& file, const Bytes& bytes) {
  const std::filesystem::path path = folder / file;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (ReadFileBytes(path) == bytes) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace alm::artgen
