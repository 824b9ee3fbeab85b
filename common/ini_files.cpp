#include "common/ini_files.h"

#include <algorithm>
#include <optional>

#include "common/ini_text.h"
#include "common/text_rules.h"
#include "platform/platform.h"

namespace alm::common {
namespace {

constexpr std::size_t kMaxReadCharacters = 254;
constexpr char kTempSuffix[] = ".~new";

std::optional<std::string> ReadText(platform::Platform& platform, const std::string& file) {
  auto bytes = platform.readFile(file);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// The value as the platform's profile read hands it over: cut to the buffer, zero characters as blanks.
std::string AsBufferRead(std::string value) {
  if (value.size() > kMaxReadCharacters) value.resize(kMaxReadCharacters);
  std::replace(value.begin(), value.end(), '\0', ' ');
  return TrimBlanks(value);
}

}  // namespace

std::string ReadIniString(platform::Platform& platform, const std::string& section, const std::string& key,
                          const std::string& file) {
  auto text = ReadText(platform, file);
  if (!text) return {};
  auto value = FindIniValue(*text, section, key);
  return value ? AsBufferRead(*value) : std::string();
}

int ReadIniInt(platform::Platform& platform, const std::string& section, const std::string& key,
               const std::string& file) {
  auto text = ReadText(platform, file);
  if (!text) return 0;
  auto value = FindIniValue(*text, section, key);
  return value ? ParseLeadingInt(*value) : 0;
}

short WriteIniString(platform::Platform& platform, const std::string& section, const std::string& key,
                     std::string& value, const std::string& file) {
  std::replace(value.begin(), value.end(), ',', '.');
  WriteIniPlain(platform, section, key, value, file);
  return 0;
}

bool WriteIniPlain(platform::Platform& platform, const std::string& section, const std::string& key,
                   const std::string& value, const std::string& file) {
  std::string old;
  if (platform.fileExists(file)) {
    auto text = ReadText(platform, file);
    // A file that is there but cannot be read is never replaced by one holding only this key.
    if (!text) return false;
    old = std::move(*text);
  }
  const std::string updated = SetIniValue(old, section, key, value);
  const std::string temp = file + kTempSuffix;
  const auto* data = reinterpret_cast<const std::uint8_t*>(updated.data());
  if (!platform.writeFile(temp, {data, updated.size()})) {
    platform.deleteFile(temp);
    return false;
  }
  if (!platform.renameFile(temp, file, true)) {
    platform.deleteFile(temp);
    return false;
  }
  return true;
}

}  // namespace alm::common
