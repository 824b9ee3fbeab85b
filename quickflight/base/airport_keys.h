// An airport's display key, "KJFK - John F. Kennedy International Airpor" (the ident, " - ", the
// name, both with their blank fill), which the search matches, the airport list shows and Set looks
// up; and the search's test for a typed text anywhere in a key, without regard to case.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "quickflight/base/database_records.h"

namespace alm::quickflight {

inline constexpr std::string_view kDisplayKeySeparator = " - ";
inline constexpr std::size_t kDisplayKeyLength = 4 + kDisplayKeySeparator.size() + 36;

std::string DisplayKeyOf(const AirportRecord& airport);
// Whole texts, case included; nothing is built.
bool IsDisplayKeyOf(std::string_view text, const AirportRecord& airport);

// A typed search text, for finding it in many keys.
class KeySearch {
 public:
  explicit KeySearch(std::string_view typed);

  bool foundIn(std::string_view key) const;
  // As foundIn(DisplayKeyOf(airport)), without building the key.
  bool foundIn(const AirportRecord& airport) const;

 private:
  bool foundInFolded(std::string_view folded) const;

  std::string folded_;
};

}  // namespace alm::quickflight
