// The order of a sorted list: alphabetical without regard to case, a line equal to others going after
// them. Lines that are to be shown in a sorted list can be put in its order before it sees them.
#pragma once

#include <string>
#include <vector>

namespace alm::ui {

// True when a sorted list shows a before b: their characters compared after lowering ASCII letters.
bool ListsBefore(const std::string& a, const std::string& b);

// Puts the lines in the order a sorted list shows them after adding them one by one in this order.
void SortAsList(std::vector<std::string>& lines);

}  // namespace alm::ui
