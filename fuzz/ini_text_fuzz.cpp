// Any text: reading never fails, a write leaves a file in which the key reads back as written while
// the sections' other keys keep their values, and many writes in one pass give what they give one
// after another.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto before = alm::common::FindIniValue(text, "PREFS", "OTHER");
  alm::common::FindIniValue(text, "PREFS", "SITUATION");
  alm::common::ParseLeadingInt(text);

  const std::string after = alm::common::SetIniValue(text, "PREFS", "SITUATION", "Pilots\\Aerolume");
  if (alm::common::FindIniValue(after, "prefs", "situation") != "Pilots\\Aerolume") std::abort();
  if (alm::common::FindIniValue(after, "PREFS", "OTHER") != before) std::abort();

  // Keys replaced, added to a section and to a new one, then to the new one again.
  const std::vector<alm::common::IniSetting> settings = {
      {"PREFS", "SITUATION", "Pilots\\Aerolume"}, {"prefs", "Added", "1"}, {"New", "Key", "a\nb"},
      {"PREFS", "other", "2"},                   {"NEW", "Second", "3"},  {"new", "KEY", "4"},
  };
  std::string oneByOne = text;
  for (const auto& s : settings) oneByOne = alm::common::SetIniValue(oneByOne, s.section, s.key, s.value);
  if (alm::common::SetIniValues(text, settings) != oneByOne) std::abort();
  return 0;
}
