#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class VoiceState : int32_t { Stopped, Playing, Paused };

// Mixes the playing voices into interleaved stereo floats. Every call is thread-safe: the
// game thread sets voices up while the device thread mixes; one lock guards the voices.
class AudioMixer {
 public:
  using VoiceId = int32_t;
  static constexpr int kChannels = 2;

  explicit AudioMixer(int sampleRate = 48000);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  int sampleRate() const { return sampleRate_; }

  VoiceId CreateVoice();
  void DestroyVoice(VoiceId id);

  // Starts the clip from its beginning (a null clip stops the voice).
  void Play(VoiceId id, std::shared_ptr<const AudioClip> clip);
  void Stop(VoiceId id);
  // Pause holds a playing voice where it is; UnPause carries a paused one on.
  void Pause(VoiceId id);
  void UnPause(VoiceId id);
  // Volume is clamped to [0, 1] and pitch to [0, 3]; pitch 0 holds the voice silent.
  void Set(VoiceId id, float volume, float pitch, bool loop);

  VoiceState state(VoiceId id) const;
  // Seconds into the clip.
  float time(VoiceId id) const;
  std::shared_ptr<const AudioClip> clip(VoiceId id) const;
  int playingCount() const;

  // Fills out (frames * 2 floats) with the mix, clamped to [-1, 1]; voices move on and
  // one-shots that reach their end stop.
  void Mix(std::span<float> out);
  // Moves voices on by `seconds` without making sound: the clock when no device pulls.
  void Advance(double seconds);

  // An open device pulls the mix itself; while one is attached nobody calls Advance.
  void SetDeviceAttached(bool attached) { deviceAttached_ = attached; }
  bool deviceAttached() const { return deviceAttached_; }

 private:
  struct Voice {
    bool used = false;
    VoiceState state = VoiceState::Stopped;
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;  // in clip frames
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
  };

  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  // A playing voice whose clip is made (a clip made empty stops it).
  static bool Ready(Voice& v);
  double Step(const Voice& v) const;
  // Adds a playing voice to `frames` stereo frames of out.
  void MixVoice(Voice& v, float* out, size_t frames) const;
  // Moves a voice on by `frames` output frames; a one-shot past its end stops.
  void Move(Voice& v, double frames) const;

  const int sampleRate_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<VoiceId> free_;
  double advanceRemainder_ = 0.0;
  std::atomic<bool> deviceAttached_{false};
};

}  // namespace engine
