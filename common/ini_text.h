// INI-form text: sections in square brackets, "key=value" lines. Section and key names match
// without regard to case; a write changes one line and leaves every other byte as it was.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace alm::common {

// The value of a key (the text after the first '=', blanks around it removed), or nothing when the
// section or the key is missing.
std::optional<std::string> FindIniValue(std::string_view text, std::string_view section, std::string_view key);

// The text with the key set: in place when it exists, else added at the end of its section, else a new
// section with the key at the end of the text. Line breaks in the value become blanks: a value is one
// line.
std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

struct IniSetting {
  std::string_view section;
  std::string_view key;
  std::string_view value;
};

// The text with every setting made in its order, byte for byte as the same SetIniValue calls one
// after another would leave it, but in one pass over the text, so that a long text costs one pass and
// not one a setting. Section and key names hold no line break and no '='.
std::string SetIniValues(std::string_view text, std::span<const IniSetting> settings);

// A value as the Windows profile read hands it over: a pair of equal quotes (" or ') around the
// whole value is removed.
std::string WithoutQuotePair(std::string_view value);

// The decimal number at the start of a value; 0 when it does not begin with one.
int ParseLeadingInt(std::string_view value);

}  // namespace alm::common
