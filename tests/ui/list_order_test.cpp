// Lines put in order before a sorted list sees them stand as the sorted list would put them.
#include "ui/list_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace alm::ui {
namespace {

class ListOrder : public testing::HeadlessFixture {
 protected:
  Form form_{ui(), "Form2"};
};

struct OrderCase {
  const char* what;
  std::vector<std::string> added;  // in the order they reach the list
  std::vector<std::string> shown;
};

TEST_F(ListOrder, SortingAheadGivesTheSortedListsOrder) {
  const OrderCase cases[] = {
      {"case is ignored", {"b.FLT", "A.flt", "c.flt"}, {"A.flt", "b.FLT", "c.flt"}},
      {"lines equal but for case keep their order", {"cessna", "Cessna", "CESSNA"}, {"cessna", "Cessna", "CESSNA"}},
      {"the same titles stand together", {"Learjet 45", "Boeing 737-400", "Learjet 45"},
       {"Boeing 737-400", "Learjet 45", "Learjet 45"}},
      {"leading spaces go first", {"Zlin", " Zlin", "  Alpha"}, {"  Alpha", " Zlin", "Zlin"}},
      {"leading digits go before letters", {"b737", "737", "A320", "320"}, {"320", "737", "A320", "b737"}},
      {"a shorter line goes before its longer form", {"Cessna Skylane 182S IFR", "Cessna Skylane 182S"},
       {"Cessna Skylane 182S", "Cessna Skylane 182S IFR"}},
      {"letters compare lowered, so an underscore goes before them", {"a", "_x", "B"}, {"_x", "a", "B"}},
      {"bytes above ASCII go after the letters", {"\xE9t\xE9", "zulu", "Echo"}, {"Echo", "zulu", "\xE9t\xE9"}},
      {"an empty line goes first", {"b", ""}, {"", "b"}},
  };
  for (const OrderCase& c : cases) {
    auto& list = form_.add<ListBox>(std::string("List") + c.what, nullptr);
    list.setSorted(true);
    for (const std::string& line : c.added) list.addItem(line);
    std::vector<std::string> sorted = c.added;
    SortAsList(sorted);
    EXPECT_EQ(list.items(), c.shown) << c.what;
    EXPECT_EQ(sorted, c.shown) << c.what;
  }
}

}  // namespace
}  // namespace alm::ui
