// The keys of the quick-flight file in the order they are written, each with the rule that gives
// its value.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "quickflight/base/flight_date_time.h"
#include "quickflight/base/quick_flight_start.h"

namespace alm::quickflight {

// What the rules read: the choices, and the values worked out once for several keys.
struct FlightWork {
  const QuickFlightStart& start;
  double heading = 0;  // the written heading
  std::string_view day;
  TimeOfDay time;
};

using ValueRule = std::string (*)(const FlightWork& work);

struct FlightKey {
  std::string_view section;
  std::string_view key;
  std::string_view fixed;  // the value, for a key without a rule
  ValueRule rule = nullptr;

  std::string valueFor(const FlightWork& work) const { return rule ? rule(work) : std::string(fixed); }
};

std::span<const FlightKey> QuickFlightKeys();

}  // namespace alm::quickflight
