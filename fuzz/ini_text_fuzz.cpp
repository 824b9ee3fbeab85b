// Any text: reading never fails, and a write leaves a file in which the key reads back as written
// while the sections' other keys keep their values.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto before = alm::common::FindIniValue(text, "PREFS", "OTHER");
  alm::common::FindIniValue(text, "PREFS", "SITUATION");
  alm::common::ParseLeadingInt(text);

  const std::string after = alm::common::SetIniValue(text, "PREFS", "SITUATION", "Pilots\\Aerolume");
  if (alm::common::FindIniValue(after, "prefs", "situation") != "Pilots\\Aerolume") std::abort();
  if (alm::common::FindIniValue(after, "PREFS", "OTHER") != before) std::abort();
  return 0;
}
