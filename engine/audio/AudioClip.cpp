/*
 * Holds PCM samples that are either given at construction or made by a recipe on first demand.
 * Both ways end in Fill, run under a once-flag, so the data is written a single time and then only
 * read. The sample and frame getters call Make first, so they may block while a recipe runs.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)), sampleRate_(std::max(1, sampleRate)), channels_(std::clamp(channels, 1, 2)) {
  std::call_once(once_, [&] { Fill(std::move(samples)); });
}

AudioClip::AudioClip(std::string name, Recipe recipe, int sampleRate, int channels)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      channels_(std::clamp(channels, 1, 2)),
      recipe_(std::move(recipe)) {}

void AudioClip::Fill(std::vector<float> samples) const {
  samples_ = std::move(samples);
  // Drops an incomplete last frame: 7 stereo samples give 3 frames and are cut to 6.
  frames_ = static_cast<int>(samples_.size()) / channels_;
  samples_.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_));
  // Stored last with release order, so a thread that sees made() true also sees the finished
  // samples.
  made_.store(true, std::memory_order_release);
}

void AudioClip::Make() const {
  if (made()) return;
  std::call_once(once_, [this] { Fill(recipe_ ? recipe_() : std::vector<float>()); });
}

std::span<const float> AudioClip::samples() const {
  Make();
  return samples_;
}

int AudioClip::frames() const {
  Make();
  return frames_;
}

}  // namespace engine
