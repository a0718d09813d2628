#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: interleaved float PCM in [-1, 1]. Immutable once made, so the mixer
// thread may read it while the game holds it. A clip given a recipe makes its samples on
// first use (or when `Make` is called, from any thread; the first caller makes them, the
// others wait for it).
class AudioClip {
 public:
  using Recipe = std::function<std::vector<float>()>;

  AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels);
  AudioClip(std::string name, Recipe recipe, int sampleRate, int channels);

  const std::string& name() const { return name_; }
  std::span<const float> samples() const;
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  // Sample frames per channel.
  int frames() const;
  // Seconds.
  float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
  // Makes the samples now when they are not made yet.
  void Make() const;
  bool made() const { return made_.load(std::memory_order_acquire); }

 private:
  void Fill(std::vector<float> samples) const;

  std::string name_;
  int sampleRate_;
  int channels_;
  Recipe recipe_;
  mutable std::once_flag once_;
  mutable std::atomic<bool> made_{false};
  mutable std::vector<float> samples_;
  mutable int frames_ = 0;
};

}  // namespace engine
