#pragma once

#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSource;

// The process's audio: one mixer (48 kHz stereo), the clip library and the live sources.
class AudioSystem {
 public:
  static constexpr int kSampleRate = 48000;

  static AudioMixer& mixer();
  // Clips by name; the game registers its clips at start-up.
  static AudioClipLibrary& clips();

  // End of every frame: hands each source's volume, pitch and loop to the mixer, then,
  // unless a device pulls the mix, moves playback on by the frame's unscaled time.
  static void EndFrame();

 private:
  friend class AudioSource;
  static std::vector<AudioSource*>& sources();
};

}  // namespace engine
