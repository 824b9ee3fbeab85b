// The files of the Clouds folder that come with the program: every source the cloud writer can read
// for sets 1 to 3, with or without each option.
#pragma once

#include <string>
#include <vector>

namespace alm::cloudgen {

// Names without .bmp, sorted: CIRRUS_BROKEN_1, ..., CLD10_3, ..., FOGGY, JET, ...
std::vector<std::string> ShippedCloudFiles();

}  // namespace alm::cloudgen
