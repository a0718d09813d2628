/*
 * Keeps clips in a map for lookup by name and in a list for the order of making. A helper thread
 * works through a copy of that list, serving the queue of wanted clips first. The lock guards only
 * the queue and the making_ flag, not the map or the list.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <algorithm>
#include <utility>

namespace engine {

void AudioClipLibrary::Register(std::shared_ptr<const AudioClip> clip) {
  if (!clip) return;
  const std::string name = clip->name();
  // Takes the replaced clip out of the list as well, so the helper will not make it; the new one
  // goes to the end.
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
  {
    std::lock_guard lock(wantedMutex_);
    // Set before the thread starts, so a MakeSoon call right after this one is already queued.
    making_ = true;
  }
  maker_ = std::jthread([this, clips = order_](const std::stop_token& stop) {
    size_t next = 0;
    while (!stop.stop_requested()) {
      std::shared_ptr<const AudioClip> clip;
      {
        std::lock_guard lock(wantedMutex_);
        if (!wanted_.empty()) {
          clip = std::move(wanted_.front());
          wanted_.pop_front();
        } else if (next < clips.size()) {
          clip = clips[next++];
        } else {
          // Cleared under the same lock that found the queue empty, so no clip can slip in after
          // the helper decides to leave.
          making_ = false;
          return;
        }
      }
      // Runs outside the lock, so MakeSoon need not wait for a slow recipe. A clip met a second
      // time costs nothing, as Make returns at once.
      clip->Make();
    }
    // Stopped (the game is closing): whoever asks from now on makes the clip itself.
    std::lock_guard lock(wantedMutex_);
    making_ = false;
    wanted_.clear();
  });
}

bool AudioClipLibrary::MakeSoon(std::shared_ptr<const AudioClip> clip) {
  // A null clip also counts as handled, since there is nothing for the caller to make.
  if (!clip || clip->made()) return true;
  std::lock_guard lock(wantedMutex_);
  if (!making_) return false;
  wanted_.push_back(std::move(clip));
  return true;
}

void AudioClipLibrary::StopMaking() {
  if (!maker_.joinable()) return;
  maker_.request_stop();
  maker_.join();
}

void AudioClipLibrary::WaitMade() {
  // Requests no stop, so the helper empties both the queue and its list before this returns.
  if (maker_.joinable()) maker_.join();
}

}  // namespace engine
