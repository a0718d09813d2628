#pragma once

#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: interleaved float PCM in [-1, 1]. Immutable once made, so the mixer
// thread may read it while the game holds it.
class AudioClip {
 public:
  AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels);

  const std::string& name() const { return name_; }
  std::span<const float> samples() const { return samples_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  // Sample frames per channel.
  int frames() const { return frames_; }
  // Seconds.
  float length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }

 private:
  std::string name_;
  std::vector<float> samples_;
  int sampleRate_;
  int channels_;
  int frames_;
};

}  // namespace engine
