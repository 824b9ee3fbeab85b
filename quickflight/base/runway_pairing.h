// Which runway ends of an airport lie at the two ends of one runway, from their designators alone:
// numbered ends 18 apart with paired sides (09L and 27R), or ends named by opposite compass
// directions (N/ and S/, NW/ and SE/).
#pragma once

#include <string_view>

namespace alm::quickflight {

// Whether the end designated `to` is the reciprocal of the end designated `from`; designators are
// five characters with their blank fill.
bool IsReciprocalEnd(std::string_view from, std::string_view to);

}  // namespace alm::quickflight
