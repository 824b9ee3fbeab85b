// The largest single allocation the code under test asks for while a probe is alive: this test
// binary's operator new reports to it.
#pragma once

#include <cstddef>

namespace alm::testing {

class AllocationProbe {
 public:
  AllocationProbe();
  ~AllocationProbe();
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;
  std::size_t largest() const;
};

}  // namespace alm::testing
