// The INI helpers for the settings file, the simulator's configuration file and flight files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace alm::platform {
class Platform;
}

namespace alm::common {

// At most 254 characters, blanks around them removed; empty when the file, section or key is missing.
// As with the Windows profile functions, a pair of quotes around the whole value is not part of it.
std::string ReadIniString(platform::Platform& platform, const std::string& section, const std::string& key,
                          const std::string& file);
// The same value from a file's text in memory.
std::string ReadIniStringFromText(std::string_view text, std::string_view section, std::string_view key);
// The decimal number at the start of the value; 0 when missing or not a number.
int ReadIniInt(platform::Platform& platform, const std::string& section, const std::string& key,
               const std::string& file);
// The same number from a file's text in memory.
int ReadIniIntFromText(std::string_view text, std::string_view section, std::string_view key);
// A file's text for reading several keys at once: the empty text when the file is missing or cannot
// be read, which reads as every key missing.
std::string ReadIniTextForKeys(platform::Platform& platform, const std::string& file);
// Turns every comma of value into a full stop, also in the caller's variable, then writes the key.
// Always returns 0: a failed write is not reported.
short WriteIniString(platform::Platform& platform, const std::string& section, const std::string& key,
                     std::string& value, const std::string& file);
// The text a write of a key starts from: the file's text, the empty text when there is no file, and
// nothing when the file is there but cannot be read (or is too large for the memory there is).
std::optional<std::string> ReadIniFileText(platform::Platform& platform, const std::string& file);
// The plain write, which keeps commas (the path keys). The file is replaced in one step, so a failed
// or interrupted write leaves the old file as it was; a file that is there but cannot be read, or is
// read-only, is left alone. A file that already holds the key with this value is not written again
// (as the platform's profile write leaves it). Returns whether the file holds the value now.
bool WriteIniPlain(platform::Platform& platform, const std::string& section, const std::string& key,
                   const std::string& value, const std::string& file);

}  // namespace alm::common
