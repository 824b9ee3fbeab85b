#include "common/ini_files.h"

#include <algorithm>
#include <new>
#include <optional>

#include "common/atomic_write.h"
#include "common/ini_text.h"
#include "common/text_rules.h"
#include "platform/platform.h"

namespace alm::common {
namespace {

constexpr std::size_t kMaxReadCharacters = 254;

// Nothing when the file is missing, cannot be read or is too large for the memory there is.
std::optional<std::string> ReadText(platform::Platform& platform, const std::string& file) {
  try {
    auto bytes = platform.readFile(file);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

// The value as the platform's profile read stores it: the key's value without a quote pair, looked up
// in the file's text.
std::optional<std::string> ProfileValue(std::string_view text, std::string_view section, std::string_view key) {
  auto value = FindIniValue(text, section, key);
  if (!value) return std::nullopt;
  return WithoutQuotePair(*value);
}

std::optional<std::string> ProfileValue(platform::Platform& platform, const std::string& section,
                                        const std::string& key, const std::string& file) {
  auto text = ReadText(platform, file);
  if (!text) return std::nullopt;
  return ProfileValue(*text, section, key);
}

// The value as the profile read hands it over: cut to the buffer, zero characters as blanks.
std::string AsBufferRead(std::string value) {
  if (value.size() > kMaxReadCharacters) value.resize(kMaxReadCharacters);
  std::replace(value.begin(), value.end(), '\0', ' ');
  return TrimBlanks(value);
}

// The comma rule of every value written with WriteIniString: every decimal separator in a written
// file is a full stop, whatever the platform's number format.
void CommasToFullStops(std::string& value) { std::replace(value.begin(), value.end(), ',', '.'); }

}  // namespace

std::string ReadIniString(platform::Platform& platform, const std::string& section, const std::string& key,
                          const std::string& file) {
  auto text = ReadText(platform, file);
  return text ? ReadIniStringFromText(*text, section, key) : std::string();
}

std::string ReadIniStringFromText(std::string_view text, std::string_view section, std::string_view key) {
  auto value = ProfileValue(text, section, key);
  return value ? AsBufferRead(*value) : std::string();
}

int ReadIniInt(platform::Platform& platform, const std::string& section, const std::string& key,
               const std::string& file) {
  auto value = ProfileValue(platform, section, key, file);
  return value ? ParseLeadingInt(*value) : 0;
}

int ReadIniIntFromText(std::string_view text, std::string_view section, std::string_view key) {
  auto value = ProfileValue(text, section, key);
  return value ? ParseLeadingInt(*value) : 0;
}

std::string ReadIniTextForKeys(platform::Platform& platform, const std::string& file) {
  return ReadText(platform, file).value_or(std::string());
}

short WriteIniString(platform::Platform& platform, const std::string& section, const std::string& key,
                     std::string& value, const std::string& file) {
  CommasToFullStops(value);
  WriteIniPlain(platform, section, key, value, file);
  return 0;
}

std::optional<std::string> ReadIniFileText(platform::Platform& platform, const std::string& file) {
  if (!platform.fileExists(file)) return std::string();
  return ReadText(platform, file);
}

bool WriteIniPlain(platform::Platform& platform, const std::string& section, const std::string& key,
                   const std::string& value, const std::string& file) {
  // A file that is there but cannot be read is never replaced by one holding only this key.
  auto old = ReadIniFileText(platform, file);
  if (!old) return false;
  try {
    const std::string updated = SetIniValue(*old, section, key, value);
    // As the platform's own profile write does, a value already there leaves the file alone: start-up
    // writes keys the file already holds, and each rewrite is a flushed write and a rename.
    if (updated == *old) return true;
    const auto* data = reinterpret_cast<const std::uint8_t*>(updated.data());
    return WriteFileAtomically(platform, file, {data, updated.size()});
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace alm::common
