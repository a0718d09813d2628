#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Clips by name. The game registers its clips at start-up and looks them up by name. Clips
// registered with a recipe are made on first use, or ahead of it by `MakeInBackground`.
class AudioClipLibrary {
 public:
  AudioClipLibrary() = default;
  AudioClipLibrary(const AudioClipLibrary&) = delete;
  AudioClipLibrary& operator=(const AudioClipLibrary&) = delete;
  ~AudioClipLibrary() { StopMaking(); }

  // Replaces a clip of the same name.
  void Register(std::shared_ptr<const AudioClip> clip);
  // Null when no clip has the name.
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  std::vector<std::string> names() const;
  size_t size() const { return clips_.size(); }
  void Clear();

  // One helper thread makes every clip not made yet, in the order registered, those the game
  // plays meanwhile first (`MakeSoon`). Register nothing while it runs.
  void MakeInBackground();
  // Puts a clip first in the helper's queue: true when the helper will make it (soon),
  // false when no helper runs (the caller makes it itself).
  bool MakeSoon(std::shared_ptr<const AudioClip> clip);
  // Stops the helper after the clip it is making, and waits for it.
  void StopMaking();
  // Waits until the helper has made every clip.
  void WaitMade();

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  std::vector<std::shared_ptr<const AudioClip>> order_;
  std::mutex wantedMutex_;
  std::deque<std::shared_ptr<const AudioClip>> wanted_;  // asked for by a player: first
  bool making_ = false;                                  // under wantedMutex_
  std::jthread maker_;
};

}  // namespace engine
