#include "platform/headless/headless_script.h"

#include <stdexcept>

namespace alm::headless {
namespace {

bool AnswerFits(platform::MessageBoxAnswer answer, platform::MessageBoxButtons buttons) {
  const bool isOk = answer == platform::MessageBoxAnswer::Ok;
  return (buttons == platform::MessageBoxButtons::Ok) == isOk;
}

}  // namespace

void HeadlessScript::answerMessageBox(platform::MessageBoxAnswer answer) { messageBoxAnswers_.push_back(answer); }

void HeadlessScript::answerFileDialog(std::optional<std::string> path) { fileDialogAnswers_.push_back(std::move(path)); }

void HeadlessScript::onModal(const std::string& formName, ModalAction action) {
  modalActions_[formName].push_back(std::move(action));
}

void HeadlessScript::duringEvents(EventAction action, std::uint64_t fromYield) {
  eventActions_.push_back(PendingAction{std::move(action), fromYield});
}

platform::MessageBoxAnswer HeadlessScript::nextMessageBoxAnswer(const std::string& text,
                                                                platform::MessageBoxButtons buttons) {
  if (messageBoxAnswers_.empty()) throw std::logic_error("unanswered message box: " + text);
  const platform::MessageBoxAnswer answer = messageBoxAnswers_.front();
  if (!AnswerFits(answer, buttons)) throw std::logic_error("scripted answer does not fit message box: " + text);
  messageBoxAnswers_.pop_front();
  return answer;
}

std::optional<std::string> HeadlessScript::nextFileDialogAnswer(const platform::FileDialogRequest& request) {
  if (fileDialogAnswers_.empty()) throw std::logic_error("unanswered file dialog: " + request.title);
  std::optional<std::string> answer = std::move(fileDialogAnswers_.front());
  fileDialogAnswers_.pop_front();
  return answer;
}

HeadlessScript::ModalAction HeadlessScript::nextModalAction(const std::string& formName) {
  auto it = modalActions_.find(formName);
  if (it == modalActions_.end() || it->second.empty()) return {};
  ModalAction action = std::move(it->second.front());
  it->second.pop_front();
  return action;
}

std::vector<HeadlessScript::EventAction> HeadlessScript::takeEventActions(std::uint64_t yieldsSoFar) {
  std::vector<EventAction> taken;
  std::deque<PendingAction> waiting;
  for (PendingAction& pending : eventActions_) {
    if (pending.fromYield > yieldsSoFar) {
      waiting.push_back(std::move(pending));
    } else {
      taken.push_back(std::move(pending.action));
    }
  }
  eventActions_.swap(waiting);
  return taken;
}

std::vector<std::string> HeadlessScript::unused() const {
  std::vector<std::string> lines;
  if (!messageBoxAnswers_.empty()) lines.push_back(std::to_string(messageBoxAnswers_.size()) + " message box answers");
  if (!fileDialogAnswers_.empty()) lines.push_back(std::to_string(fileDialogAnswers_.size()) + " file dialog answers");
  for (const auto& [form, actions] : modalActions_) {
    if (!actions.empty()) lines.push_back(std::to_string(actions.size()) + " actions for modal form " + form);
  }
  if (!eventActions_.empty()) lines.push_back(std::to_string(eventActions_.size()) + " event-loop actions");
  return lines;
}

void HeadlessScript::clear() {
  messageBoxAnswers_.clear();
  fileDialogAnswers_.clear();
  modalActions_.clear();
  eventActions_.clear();
}

}  // namespace alm::headless
