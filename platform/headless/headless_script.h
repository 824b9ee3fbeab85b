// The scripted user: the answers a test gives in advance to message boxes, file dialogs and modal
// windows. A question the script does not answer fails the test loudly instead of hanging it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/form.h"

namespace alm::headless {

class HeadlessScript {
 public:
  using ModalAction = std::function<void(ui::Form&)>;
  using EventAction = std::function<void()>;

  void answerMessageBox(platform::MessageBoxAnswer answer);
  // nothing: the user cancels the dialog.
  void answerFileDialog(std::optional<std::string> path);
  void cancelFileDialog() { answerFileDialog(std::nullopt); }
  // Runs, in the order queued, while the named form is shown modally.
  void onModal(const std::string& formName, ModalAction action);
  // Runs at the program's next pass through its event loop, or at the first one once the program
  // has yielded fromYield times in all (HeadlessPlatform::yieldCount).
  void duringEvents(EventAction action, std::uint64_t fromYield = 0);

  // Throw std::logic_error when no answer is queued or the answer does not fit the buttons.
  platform::MessageBoxAnswer nextMessageBoxAnswer(const std::string& text, platform::MessageBoxButtons buttons);
  std::optional<std::string> nextFileDialogAnswer(const platform::FileDialogRequest& request);
  // Empty when nothing is queued for the form.
  ModalAction nextModalAction(const std::string& formName);
  // The actions due once the program has yielded yieldsSoFar times, in the order queued.
  std::vector<EventAction> takeEventActions(std::uint64_t yieldsSoFar);

  // What the script still holds, one line each; empty when the test used every answer.
  std::vector<std::string> unused() const;
  void clear();

 private:
  std::deque<platform::MessageBoxAnswer> messageBoxAnswers_;
  std::deque<std::optional<std::string>> fileDialogAnswers_;
  std::map<std::string, std::deque<ModalAction>> modalActions_;
  struct PendingAction {
    EventAction action;
    std::uint64_t fromYield = 0;
  };
  std::deque<PendingAction> eventActions_;
};

}  // namespace alm::headless
