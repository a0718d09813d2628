#include "engine/audio/AudioClipLibrary.h"

#include <algorithm>
#include <utility>

namespace engine {

void AudioClipLibrary::Register(std::shared_ptr<const AudioClip> clip) {
  if (!clip) return;
  const std::string name = clip->name();
  if (auto it = clips_.find(name); it != clips_.end()) std::erase(order_, it->second);
  order_.push_back(clip);
  clips_[name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> AudioClipLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

void AudioClipLibrary::Clear() {
  StopMaking();
  clips_.clear();
  order_.clear();
}

void AudioClipLibrary::MakeInBackground() {
  StopMaking();
  maker_ = std::jthread([clips = order_](const std::stop_token& stop) {
    for (const auto& clip : clips) {
      if (stop.stop_requested()) return;
      clip->Make();
    }
  });
}

void AudioClipLibrary::StopMaking() {
  if (!maker_.joinable()) return;
  maker_.request_stop();
  maker_.join();
}

void AudioClipLibrary::WaitMade() {
  if (maker_.joinable()) maker_.join();
}

}  // namespace engine
