// The settings file beside the program, which anyone can edit: the quick flight's saved choices read
// from any text are each at most one profile read long, without blanks around them or zero
// characters, and the saved numbers go through the boxes' rules without failing.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "quickflight/instruments/instrument_panel.h"
#include "quickflight/window/quick_flight_settings.h"
#include "quickflight/base/typed_number.h"

namespace {

constexpr std::size_t kMostCharacters = 254;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool AsProfileReadGivesIt(const std::string& value) {
  if (value.size() > kMostCharacters || value.find('\0') != std::string::npos) return false;
  return value.empty() || (!IsBlank(value.front()) && !IsBlank(value.back()));
}

void ThroughTheBox(const std::string& saved, std::string_view unit) {
  const auto number = alm::quickflight::ReadBoxNumber(saved, unit);
  if (number && std::isnan(*number)) std::abort();
  if (number) alm::quickflight::RoundHalfEven(*number);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const alm::quickflight::SavedQuickFlight saved = alm::quickflight::SavedChoicesOfSettings(text);
  for (const std::string* value : {&saved.time, &saved.season, &saved.aircraftType, &saved.aircraftName,
                                   &saved.altitude, &saved.heading, &saved.airspeed}) {
    if (!AsProfileReadGivesIt(*value)) std::abort();
  }
  ThroughTheBox(saved.altitude, " Feet");
  ThroughTheBox(saved.heading, " TRU");
  ThroughTheBox(saved.airspeed, " Knots");
  return 0;
}
