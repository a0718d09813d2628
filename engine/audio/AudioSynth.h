#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"

namespace engine {

// Makes the game's clips procedurally; the same seed gives the same samples.
// The names are listed in engine/audio/README.md.
class AudioSynth {
 public:
  static constexpr uint32_t kDefaultSeed = 1u;

  static std::span<const std::string_view> ClipNames();
  // Null for a name the synthesiser does not know.
  static std::shared_ptr<const AudioClip> Make(std::string_view name, uint32_t seed = kDefaultSeed);
  // Makes every clip and registers it in the library.
  static void RegisterAll(AudioClipLibrary& library, uint32_t seed = kDefaultSeed);
};

}  // namespace engine
