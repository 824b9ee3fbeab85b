#include "ui/list_order.h"

#include <algorithm>
#include <cctype>

namespace alm::ui {

bool ListsBefore(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

// A sorted list inserts each line behind the lines equal to it, so equal lines keep the order they
// came in: a stable sort.
void SortAsList(std::vector<std::string>& lines) { std::stable_sort(lines.begin(), lines.end(), ListsBefore); }

}  // namespace alm::ui
