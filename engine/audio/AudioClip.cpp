#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(std::max(1, sampleRate)),
      channels_(std::clamp(channels, 1, 2)),
      frames_(static_cast<int>(samples_.size()) / channels_) {
  samples_.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_));
}

}  // namespace engine
