#include "platform/win32/win32_sound.h"

// After windows.h, which it builds on.
#include <mmsystem.h>

#include <optional>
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

struct SoundOutput::Shared {
  Shared() {
    InitializeCriticalSection(&lock);
    wake = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  }
  ~Shared() {
    if (wake) CloseHandle(wake);
    DeleteCriticalSection(&lock);
  }
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;

  CRITICAL_SECTION lock;
  HANDLE wake = nullptr;  // set when a sound waits or the thread is to end
  // Under lock.
  std::string pending;
  bool hasPending = false;
  bool ending = false;
};

SoundOutput::SoundOutput() : shared_(std::make_shared<Shared>()) {}

SoundOutput::~SoundOutput() {
  if (!thread_) return;
  tell(std::nullopt);
  WaitForSingleObject(thread_, kEndWaitMillis);
  CloseHandle(thread_);
}

// The thread's next sound, or its end; a sound it plays now is cut, so that it turns to this at once.
void SoundOutput::tell(std::optional<std::string> next) {
  EnterCriticalSection(&shared_->lock);
  shared_->ending = !next;
  shared_->hasPending = next.has_value();
  shared_->pending = next ? std::move(*next) : std::string();
  LeaveCriticalSection(&shared_->lock);
  StopPlaying();
  SetEvent(shared_->wake);
}

void SoundOutput::startAhead() { static_cast<void>(start()); }

bool SoundOutput::start() {
  if (thread_) return true;
  if (startFailed_ || !shared_->wake) return false;
  auto* held = new std::shared_ptr<Shared>(shared_);
  thread_ = CreateThread(nullptr, 0, Run, held, 0, nullptr);
  if (!thread_) {
    delete held;
    startFailed_ = true;
  }
  return thread_ != nullptr;
}

void SoundOutput::play(const std::string& wavPath) {
  if (!start()) {
    // Without a thread of its own the system's asynchronous play still serves.
    PlaySoundA(wavPath.c_str(), nullptr, SND_ASYNC | SND_FILENAME);
    return;
  }
  tell(wavPath);
}

DWORD WINAPI SoundOutput::Run(LPVOID held) {
  const std::unique_ptr<std::shared_ptr<Shared>> own(static_cast<std::shared_ptr<Shared>*>(held));
  Shared& shared = **own;
  OpenSoundOutput();
  for (;;) {
    WaitForSingleObject(shared.wake, INFINITE);
    // Each sound taken is played to its end or until a newer one stops it; only the newest
    // waiting sound plays, as each asynchronous play stops the one before.
    for (;;) {
      EnterCriticalSection(&shared.lock);
      const bool ending = shared.ending;
      const bool has = shared.hasPending;
      std::string path = std::move(shared.pending);
      shared.hasPending = false;
      LeaveCriticalSection(&shared.lock);
      if (ending) return 0;
      if (!has) break;
      // No SND_NODEFAULT: a missing file plays the default alert, as the program expects.
      PlaySoundA(path.c_str(), nullptr, SND_SYNC | SND_FILENAME);
    }
  }
}

void Win32Platform::playSoundAsync(const std::string& wavPath) { win32Host().playSound(wavPath); }

}  // namespace alm::win32
