// The program's sounds, played on a thread of the program's own that lives as long as the host.
//
// The system's own asynchronous play starts a new thread for every sound, and under Wine each new
// thread clears a megabyte of fresh stack first: every button's click paid for it while the
// window it opens was being drawn. The first sound also starts the whole audio path (the wave
// drivers, their device threads and, under Wine, the audio driver's libraries); the thread starts
// it ahead, once the program waits for input, so the user's first click does not wait for it.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

namespace alm::win32 {

class SoundOutput {
 public:
  SoundOutput();
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  // Starts the thread and the sound output, once; the first play does it otherwise.
  void startAhead();
  // Plays a WAV file and returns at once: a sound still playing stops, as it does for the
  // system's asynchronous play, and a missing file plays the default alert.
  void play(const std::string& wavPath);

 private:
  // What the caller and the thread share. The thread holds it as well, so that a thread that has
  // not ended when the host goes (an audio driver that does not return) still finds it there.
  struct Shared;
  static DWORD WINAPI Run(LPVOID held);
  bool start();
  void tell(std::optional<std::string> next);

  std::shared_ptr<Shared> shared_;
  HANDLE thread_ = nullptr;
  bool startFailed_ = false;
};

}  // namespace alm::win32
