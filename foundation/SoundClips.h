#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"

// The game's synthesised clips by name (listed in foundation/README.md); the same seed gives
// the same samples.
class SoundClips {
 public:
  static constexpr uint32_t kDefaultSeed = 1u;

  static std::span<const std::string_view> ClipNames();
  // The clip made now; null for a name that is not the game's.
  static std::shared_ptr<const engine::AudioClip> Make(std::string_view name, uint32_t seed = kDefaultSeed);
  // Registers every clip, each made on first use (or ahead of it by the library's
  // MakeInBackground): registering costs no synthesis.
  static void RegisterAll(engine::AudioClipLibrary& library, uint32_t seed = kDefaultSeed);
};
