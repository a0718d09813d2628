#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

enum class AudioCallKind : int32_t;

// Plays a clip through the mixer. Volume, pitch and loop may change at any time and take
// effect at Play and at the end of each frame. The sound stops when the source is destroyed.
class AudioSource : public Behaviour {
 public:
  AudioSource();
  // A copy (Instantiate) keeps the settings and is not playing.
  AudioSource(const AudioSource& o);
  ~AudioSource() override;

  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback speed, 0..3
  bool loop = false;

  // From the start; a paused source carries on where it was instead.
  void Play();
  // Back to the start, silent.
  void Stop();
  // Holds a playing source where it is; UnPause carries a paused one on.
  void Pause();
  void UnPause();
  // False while stopped or paused, and once a one-shot has reached its end.
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;

  void OnDestroy() override;

 private:
  friend class AudioSystem;
  void Record(AudioCallKind kind) const;
  void Sync() const;

  AudioMixer::VoiceId voice_;
};

}  // namespace engine
