#include "tools/cloudgen/file_output.h"

#include <fstream>
#include <iterator>

namespace alm::cloudgen {
namespace {

bool SameBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  if (std::filesystem::file_size(file, error) != bytes.size() || error) return false;
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> existing{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return existing == bytes;
}

}  // namespace

bool WriteIfChanged(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  if (SameBytes(file, bytes)) return true;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace alm::cloudgen
