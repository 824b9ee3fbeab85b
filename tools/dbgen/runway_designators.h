// The designators of an airport's runway ends as the runway database writes them: two digits, then
// a side letter L, R or C or nothing ("04L", "22"), or, for a runway whose ends the data names by
// compass directions, the direction and its opposite after a slash ("N/S", "NW/SE"). The map joins
// two ends whose numbers differ by 18 with sides L and R, C and C or none and none, or whose
// directions are opposite; the runway list picks an end by its designator, so no two ends of one
// airport may share one.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace alm::dbgen {

struct RunwayIdents {
  std::string_view low;   // the data's idents of the two ends: "04L", "22R", "4", "08T", "H09L", "N"
  std::string_view high;
  // The low end's magnetic heading in degrees: its number where the data's idents give none that
  // pair.
  double lowMagneticHeading = 0;
};

struct RunwayDesignators {
  std::string low;
  std::string high;
  // False when the data's idents had to be changed to reach the format, a pair or a free
  // designator.
  bool asTheDataNamesThem = true;
};

// One entry a runway of the airport, in the runways' order. Runways whose idents already stand in
// the format and pair keep them; the others are mapped: a number with other letters around it
// keeps the number ("08T" gives "08", "H09L" gives "09L"), a three-digit heading becomes its tens
// ("161" gives "16"), and a pair of numbers that do not differ by 18 is numbered from the low end's
// magnetic heading. A runway whose designators another runway of the airport already has takes
// the first free pair of sides: none, L and R, R and L, C and C. Nothing for a runway left without
// a free pair (every side taken, or a compass pair taken).
std::vector<std::optional<RunwayDesignators>> DesignateRunways(std::span<const RunwayIdents> runways);

}  // namespace alm::dbgen
