// What the number boxes accept as a number when they lose the focus. The key filter lets only
// digits be typed, but a pasted text can hold anything.
#pragma once

#include <optional>
#include <string_view>

namespace alm::quickflight {

// A number is optional blanks, an optional sign, digits with an optional decimal point and
// fraction (at least one digit in all), and optional blanks: "12000", " 250 ", "12.5", ".5", "-3".
// Anything else is no number: "", "1e3", "0x10", "12abc", "1,000", "12 000". A number of any
// length reads; one beyond the range of a double reads as infinity of its sign.
std::optional<double> ReadTypedNumber(std::string_view text);

// The same, and the box's own display of a number, the number followed by its unit ("15000 Feet"):
// the box keeps the focus while the user drags its instrument, and what the drag wrote there must
// read back as the value it shows.
std::optional<double> ReadBoxNumber(std::string_view text, std::string_view unit);

}  // namespace alm::quickflight
