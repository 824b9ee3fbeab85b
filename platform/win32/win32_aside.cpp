#include "platform/win32/win32_aside.h"

#include <utility>

namespace alm::win32 {
namespace {

// The work (file calls and text handling) needs far less stack than the program's default for a
// thread, which is reserved anew for every one.
constexpr SIZE_T kStackBytes = 256 * 1024;

}  // namespace

AsideWork::~AsideWork() {
  try {
    wait();
  } catch (...) {
    // The program is ending; what failed has no one left to tell.
  }
}

DWORD WINAPI AsideWork::Run(LPVOID running) {
  auto& r = *static_cast<Running*>(running);
  try {
    r.work();
  } catch (...) {
    r.failure = std::current_exception();
  }
  return 0;
}

void AsideWork::run(std::function<void()> work) {
  auto running = std::make_unique<Running>();
  running->work = std::move(work);
  // Room first: once the thread runs, its record must be kept until the wait.
  running_.reserve(running_.size() + 1);
  running->thread =
      CreateThread(nullptr, kStackBytes, Run, running.get(), STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (!running->thread) {
    running->work();
    return;
  }
  running_.push_back(std::move(running));
}

void AsideWork::wait() {
  std::vector<std::unique_ptr<Running>> ended;
  ended.swap(running_);
  std::exception_ptr first;
  for (const auto& r : ended) {
    WaitForSingleObject(r->thread, INFINITE);
    CloseHandle(r->thread);
    if (!first) first = r->failure;
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace alm::win32
