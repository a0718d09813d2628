#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioCallKind : int32_t { Play, Stop, Pause, UnPause };

// One call on an AudioSource, with the source's settings at that moment.
struct AudioCall {
  AudioCallKind kind;
  std::string object;  // name of the source's game object
  std::string clip;    // empty when the source has no clip
  float volume;
  float pitch;
  bool loop;
  int frame;  // Time::frameCount
};

// Records every AudioSource call for as long as it lives (tests and headless checks). The
// newest recorder takes the calls; the previous one gets them again once it is gone.
// Main thread only.
class AudioRecorder {
 public:
  AudioRecorder();
  ~AudioRecorder();
  AudioRecorder(const AudioRecorder&) = delete;
  AudioRecorder& operator=(const AudioRecorder&) = delete;

  const std::vector<AudioCall>& calls() const { return calls_; }
  // Calls of a kind, on sources with the clip (any clip when empty).
  int Count(AudioCallKind kind, std::string_view clip = {}) const;
  // The latest call on a source with the clip; null when there was none.
  const AudioCall* Last(std::string_view clip) const;
  void Clear() { calls_.clear(); }

  // Called by AudioSource.
  static void Record(AudioCall call);

 private:
  std::vector<AudioCall> calls_;
  AudioRecorder* previous_;
};

}  // namespace engine
