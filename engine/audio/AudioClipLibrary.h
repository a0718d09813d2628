#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Clips by name. The game registers its clips at start-up and looks them up by name.
class AudioClipLibrary {
 public:
  // Replaces a clip of the same name.
  void Register(std::shared_ptr<const AudioClip> clip);
  // Null when no clip has the name.
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  std::vector<std::string> names() const;
  size_t size() const { return clips_.size(); }
  void Clear() { clips_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
