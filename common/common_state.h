// What the message window shows and what the user answered.
#pragma once

namespace alm::core {

struct MessageState {
  short MessageKind = 0;    // 0 information, 1 warning, 2 question, 3 the folder question
  short MessageAnswer = 0;  // 1 accepted, 0 cancelled or failed
};

}  // namespace alm::core
