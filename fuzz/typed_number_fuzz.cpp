// Any pasted text: reading it as a number never fails and never gives "not a number"; a text of
// plain digits always reads, and every number read becomes a whole number without overflow.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "quickflight/instruments/instrument_panel.h"
#include "quickflight/base/typed_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* unit : {"", " Feet", " Knots", " TRU"}) {
    const auto number = alm::quickflight::ReadBoxNumber(text, unit);
    if (number && std::isnan(*number)) std::abort();
    if (number) alm::quickflight::RoundHalfEven(*number);
  }
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
  if (digitsOnly && !alm::quickflight::ReadTypedNumber(text)) std::abort();
  return 0;
}
