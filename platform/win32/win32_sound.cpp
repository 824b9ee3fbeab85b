#include "platform/win32/win32_sound.h"

// After windows.h, which it builds on.
#include <mmsystem.h>

#include <utility>

#include "platform/win32/win32_platform.h"

namespace alm::win32 {
namespace {

// A common format: the answer does not matter, only that the way to the device is made. A format
// query opens no device and plays nothing.
constexpr WORD kQueryChannels = 1;
constexpr DWORD kQuerySamplesPerSecond = 22050;
constexpr WORD kQueryBitsPerSample = 16;
constexpr DWORD kEndWaitMillis = 2000;

void OpenSoundOutput() {
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = kQueryChannels;
  format.nSamplesPerSec = kQuerySamplesPerSecond;
  format.wBitsPerSample = kQueryBitsPerSample;
  format.nBlockAlign = static_cast<WORD>(format.nChannels * format.wBitsPerSample / 8);
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  // A machine without sound answers with an error; its sounds then play nothing, as before.
  static_cast<void>(waveOutOpen(nullptr, WAVE_MAPPER, &format, 0, 0, WAVE_FORMAT_QUERY));
}

void StopPlaying() { PlaySoundA(nullptr, nullptr, 0); }

}  // namespace

SoundOutput::SoundOutput() {
  InitializeCriticalSection(&lock_);
  wake_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
}

SoundOutput::~SoundOutput() {
  if (thread_) {
    EnterCriticalSection(&lock_);
    ending_ = true;
    hasPending_ = false;
    LeaveCriticalSection(&lock_);
    StopPlaying();
    SetEvent(wake_);
    WaitForSingleObject(thread_, kEndWaitMillis);
    CloseHandle(thread_);
  }
  if (wake_) CloseHandle(wake_);
  DeleteCriticalSection(&lock_);
}

void SoundOutput::startAhead() { static_cast<void>(start()); }

bool SoundOutput::start() {
  if (thread_) return true;
  if (startFailed_ || !wake_) return false;
  thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
  startFailed_ = thread_ == nullptr;
  return thread_ != nullptr;
}

void SoundOutput::play(const std::string& wavPath) {
  if (!start()) {
    // Without a thread of its own the system's asynchronous play still serves.
    PlaySoundA(wavPath.c_str(), nullptr, SND_ASYNC | SND_FILENAME);
    return;
  }
  EnterCriticalSection(&lock_);
  pending_ = wavPath;
  hasPending_ = true;
  LeaveCriticalSection(&lock_);
  // Cuts a sound the thread is playing now, so that it takes the new one at once.
  StopPlaying();
  SetEvent(wake_);
}

DWORD WINAPI SoundOutput::Run(LPVOID self) {
  static_cast<SoundOutput*>(self)->serve();
  return 0;
}

void SoundOutput::serve() {
  OpenSoundOutput();
  for (;;) {
    WaitForSingleObject(wake_, INFINITE);
    // Each sound taken is played to its end or until a newer one stops it; only the newest
    // waiting sound plays, as each asynchronous play stops the one before.
    for (;;) {
      EnterCriticalSection(&lock_);
      const bool ending = ending_;
      const bool has = hasPending_;
      std::string path = std::move(pending_);
      hasPending_ = false;
      LeaveCriticalSection(&lock_);
      if (ending) return;
      if (!has) break;
      // No SND_NODEFAULT: a missing file plays the default alert, as the program expects.
      PlaySoundA(path.c_str(), nullptr, SND_SYNC | SND_FILENAME);
    }
  }
}

void Win32Platform::playSoundAsync(const std::string& wavPath) { win32Host().playSound(wavPath); }

}  // namespace alm::win32
