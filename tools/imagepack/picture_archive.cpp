#include "tools/imagepack/picture_archive.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

namespace alm::imagepack {
namespace {

// Layout: signature, 32-bit entry count, then per entry a 16-bit name length, the name, a 32-bit
// byte count and the bytes; all numbers little-endian, nothing after the last entry.
constexpr std::string_view kSignature = "ALMPICS1";
constexpr std::size_t kMaxNameLength = 255;
constexpr std::string_view kForbiddenCharacters = "<>:\"/\\|?*";
constexpr char kFirstPrintable = 0x20;
// Windows opens these devices whatever folder or extension is put in front of or behind them.
constexpr std::array<std::string_view, 22> kDeviceNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

bool IsNameCharacter(char c) {
  return static_cast<unsigned char>(c) >= kFirstPrintable && kForbiddenCharacters.find(c) == std::string_view::npos;
}

bool IsDeviceName(std::string_view name) {
  std::string stem = Lowered(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  return std::any_of(kDeviceNames.begin(), kDeviceNames.end(),
                     [&](std::string_view device) { return Lowered(device) == stem; });
}

// Windows treats names that differ only in case as one file: the second would overwrite the first.
bool HasCaseClash(const std::vector<ArchiveEntry>& entries) {
  std::vector<std::string> names;
  for (const ArchiveEntry& entry : entries) names.push_back(Lowered(entry.name));
  std::sort(names.begin(), names.end());
  return std::adjacent_find(names.begin(), names.end()) != names.end();
}

// Hands out the archive's bytes front to back and never beyond its end.
class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::optional<std::span<const std::uint8_t>> take(std::size_t count) {
    if (count > bytes_.size() - offset_) return std::nullopt;
    auto part = bytes_.subspan(offset_, count);
    offset_ += count;
    return part;
  }

  template <typename Number>
  std::optional<Number> takeNumber() {
    auto part = take(sizeof(Number));
    if (!part) return std::nullopt;
    Number value = 0;
    for (std::size_t i = sizeof(Number); i-- > 0;) value = static_cast<Number>((value << 8) | (*part)[i]);
    return value;
  }

  bool atEnd() const { return offset_ == bytes_.size(); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

ArchiveError ReadEntry(Cursor& cursor, std::vector<ArchiveEntry>& entries) {
  auto nameLength = cursor.takeNumber<std::uint16_t>();
  if (!nameLength) return ArchiveError::Truncated;
  auto name = cursor.take(*nameLength);
  if (!name) return ArchiveError::Truncated;
  std::string text(name->begin(), name->end());
  if (!IsPlainFileName(text)) return ArchiveError::BadName;
  auto byteCount = cursor.takeNumber<std::uint32_t>();
  if (!byteCount) return ArchiveError::Truncated;
  auto bytes = cursor.take(*byteCount);
  if (!bytes) return ArchiveError::Truncated;
  entries.push_back({std::move(text), *bytes});
  return ArchiveError::None;
}

template <typename Number>
void PutNumber(std::vector<std::uint8_t>& out, Number value) {
  for (std::size_t i = 0; i < sizeof(Number); ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

bool IsWritable(const ArchiveEntry& entry) {
  return IsPlainFileName(entry.name) && entry.bytes.size() <= std::numeric_limits<std::uint32_t>::max();
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  if (name.find("..") != std::string_view::npos) return false;
  // Windows drops a trailing dot or blank, so "images.exe." would name another file.
  if (name.back() == '.' || name.back() == ' ') return false;
  if (!std::all_of(name.begin(), name.end(), IsNameCharacter)) return false;
  return !IsDeviceName(name);
}

ArchiveContents ReadArchive(std::span<const std::uint8_t> archive) {
  Cursor cursor(archive);
  auto signature = cursor.take(kSignature.size());
  if (!signature || !std::equal(signature->begin(), signature->end(), kSignature.begin())) {
    return {ArchiveError::BadSignature, {}};
  }
  auto count = cursor.takeNumber<std::uint32_t>();
  if (!count) return {ArchiveError::Truncated, {}};
  std::vector<ArchiveEntry> entries;
  for (std::uint32_t i = 0; i < *count; ++i) {
    if (ArchiveError error = ReadEntry(cursor, entries); error != ArchiveError::None) return {error, {}};
  }
  if (!cursor.atEnd()) return {ArchiveError::TrailingBytes, {}};
  if (HasCaseClash(entries)) return {ArchiveError::DuplicateName, {}};
  return {ArchiveError::None, std::move(entries)};
}

std::optional<std::vector<std::uint8_t>> WriteArchive(const std::vector<ArchiveEntry>& entries) {
  if (!std::all_of(entries.begin(), entries.end(), IsWritable) || HasCaseClash(entries)) return std::nullopt;
  if (entries.size() > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
  PutNumber(out, static_cast<std::uint32_t>(entries.size()));
  for (const ArchiveEntry& entry : entries) {
    PutNumber(out, static_cast<std::uint16_t>(entry.name.size()));
    out.insert(out.end(), entry.name.begin(), entry.name.end());
    PutNumber(out, static_cast<std::uint32_t>(entry.bytes.size()));
    out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());
  }
  return out;
}

}  // namespace alm::imagepack
