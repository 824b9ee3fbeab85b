// Work run beside the program's thread, each on a thread of its own, and waited for together.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace alm::win32 {

class AsideWork {
 public:
  AsideWork() = default;
  ~AsideWork();
  AsideWork(const AsideWork&) = delete;
  AsideWork& operator=(const AsideWork&) = delete;

  // Starts the work on a new thread; where none can be made, runs it before returning.
  void run(std::function<void()> work);
  // Waits for every work started, then throws the first exception one of them threw.
  void wait();

 private:
  struct Running {
    std::function<void()> work;
    std::exception_ptr failure;
    HANDLE thread = nullptr;
  };
  static DWORD WINAPI Run(LPVOID running);

  std::vector<std::unique_ptr<Running>> running_;
};

}  // namespace alm::win32
