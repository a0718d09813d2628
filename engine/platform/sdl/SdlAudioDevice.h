#pragma once

#include <atomic>
#include <cstdint>

#include "engine/audio/AudioMixer.h"

struct SDL_Thread;

namespace engine {

// The default audio device, fed from SDL's audio thread by a mixer. Only the windowed game
// opens one; headless runs never do.
class SdlAudioDevice {
 public:
  explicit SdlAudioDevice(AudioMixer& mixer) : mixer_(mixer) {}
  ~SdlAudioDevice() { Close(); }
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens the default device and starts pulling the mix. With no device (or only SDL's
  // dummy or disk driver) it returns false, says once "audio: no device, running silent",
  // and the mixer keeps its own clock.
  bool Open();
  // Opens the device on a helper thread (it takes a good part of a second on some systems),
  // so the first frames need not wait for it. Until it is open the mixer holds every voice
  // where it is, so a sound started meanwhile plays from its beginning once the device pulls;
  // without a device the mixer's own clock takes over.
  void OpenInBackground();
  // Waits for a background opening; true when the device is open.
  bool WaitOpen();
  void Close();
  bool isOpen() const { return device_ != 0; }

 private:
  static void Pull(void* self, uint8_t* stream, int length);
  bool Silent(const char* why);

  AudioMixer& mixer_;
  // The opening helper (an SDL thread: SDL frees what it keeps per thread when one ends).
  SDL_Thread* opener_ = nullptr;
  std::atomic<uint32_t> device_{0};
  bool subsystem_ = false;
};

}  // namespace engine
