#pragma once

#include <cstdint>

#include "engine/audio/AudioMixer.h"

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
  void Close();
  bool isOpen() const { return device_ != 0; }

 private:
  static void Pull(void* self, uint8_t* stream, int length);
  bool Silent(const char* why);

  AudioMixer& mixer_;
  uint32_t device_ = 0;
  bool subsystem_ = false;
};

}  // namespace engine
