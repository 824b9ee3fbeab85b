// The state that every window shares: the product in use, the screen scaling, and what the message
// window shows and what the user answered.
#pragma once

#include <functional>
#include <string>

#include "common/message_table.h"

namespace alm::common {

struct ProductState {
  bool useCfs2 = false;  // Combat Flight Simulator 2 instead of Flight Simulator 2000
};

struct ScalingState {
  int screenDpi = 0;      // the screen's horizontal resolution as last read
  float scaleFactor = 0;  // 96 / resolution; 0 until the first window has loaded
};

struct MessageState {
  MessageKind messageKind = MessageKind::Information;
  bool messageAnswer = false;  // accepted; false when cancelled or failed
  // The ident of the station picked on the airport map, which a message names; the application
  // answers it from the map, which lies above this floor.
  std::function<std::string()> chosenStation = [] { return std::string(); };
};

}  // namespace alm::common
