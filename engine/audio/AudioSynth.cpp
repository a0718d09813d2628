/*
 * Turns clip names into generated mono clips through one compile-time table that pairs each name
 * with a recipe. The name list, the lookup by name and the bulk registration read that same table,
 * so they cannot disagree. A clip's seed mixes the caller's seed with the clip's place in the
 * table, so Make and RegisterAll give a clip the same seed.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/ClipRecipes.h"
#include "engine/audio/Synth.h"

namespace engine {
namespace {

using Recipe = std::vector<float> (*)(uint32_t);

struct Entry {
  std::string_view name;
  Recipe recipe;
};

// The order counts: an entry's index goes into its clip's seed, so inserting or moving an entry
// reseeds those that shift.
constexpr std::array kRecipes{
    Entry{"music_menu", synth::MusicMenu},
    Entry{"music_battle", synth::MusicBattle},
    Entry{"music_challenge", synth::MusicChallenge},
    Entry{"engine_hum", synth::EngineHum},
    Entry{"gun", synth::GunLoop},
    Entry{"missile_launch", synth::MissileLaunch},
    Entry{"missile_hit", synth::MissileHit},
    Entry{"hit_1", [](uint32_t seed) { return synth::Hit(seed, 0); }},
    Entry{"hit_2", [](uint32_t seed) { return synth::Hit(seed, 1); }},
    Entry{"hit_3", [](uint32_t seed) { return synth::Hit(seed, 2); }},
    Entry{"explosion", synth::Explosion},
    Entry{"explosion_large", synth::ExplosionLarge},
    Entry{"warning", synth::WarningLoop},
    Entry{"ui_click", synth::UiClick},
    Entry{"ui_click_soft", synth::UiClickSoft},
    Entry{"ui_pop", synth::UiPop},
    Entry{"ui_buy", synth::UiBuy},
    Entry{"ui_coin", synth::UiCoin},
    Entry{"ui_diamond", synth::UiDiamond},
    Entry{"ui_equip", synth::UiEquip},
    Entry{"ui_star_1", [](uint32_t seed) { return synth::UiStar(seed, 0); }},
    Entry{"ui_star_2", [](uint32_t seed) { return synth::UiStar(seed, 1); }},
    Entry{"ui_star_3", [](uint32_t seed) { return synth::UiStar(seed, 2); }},
    Entry{"ui_win", synth::UiWin},
    Entry{"ui_lose", synth::UiLose},
    Entry{"ui_open_box", synth::UiOpenBox},
};

constexpr auto kNames = [] {
  std::array<std::string_view, kRecipes.size()> names{};
  for (size_t i = 0; i < kRecipes.size(); ++i) names[i] = kRecipes[i].name;
  return names;
}();

std::shared_ptr<const AudioClip> MakeAt(size_t index, uint32_t seed) {
  // Each clip draws its own noise from the seed.
  const uint32_t clipSeed = seed * 2654435761u + static_cast<uint32_t>(index) * 40503u + 1u;
  // The unsigned arithmetic above wraps modulo 2^32. With seed 1, index 0 gives 2654435762 and
  // index 1 gives 2654476265.
  return synth::MonoClip(std::string(kRecipes[index].name), kRecipes[index].recipe(clipSeed));
}

}  // namespace

std::span<const std::string_view> AudioSynth::ClipNames() {
  return kNames;
}

std::shared_ptr<const AudioClip> AudioSynth::Make(std::string_view name, uint32_t seed) {
  for (size_t i = 0; i < kRecipes.size(); ++i) {
    if (kRecipes[i].name == name) return MakeAt(i, seed);
  }
  return nullptr;
}

void AudioSynth::RegisterAll(AudioClipLibrary& library, uint32_t seed) {
  // The clips are independent: a few threads share them out (longest first).
  std::vector<std::shared_ptr<const AudioClip>> clips(kRecipes.size());
  std::atomic<size_t> next{0};
  const auto work = [&] {
    // The atomic increment hands each index to one thread, so the threads write different elements
    // and need no lock.
    for (size_t i = next++; i < kRecipes.size(); i = next++) clips[i] = MakeAt(i, seed);
  };
  {
    // The helpers join at the closing brace, so the clips are complete before the registration
    // below reads them.
    std::vector<std::jthread> helpers;
    // hardware_concurrency may return 0; then no helper starts and the calling thread makes every
    // clip. With 8 it is two helpers plus the caller.
    const unsigned count = std::min(3u, std::thread::hardware_concurrency());
    for (unsigned h = 1; h < count; ++h) helpers.emplace_back(work);
    work();
  }
  for (auto& clip : clips) library.Register(std::move(clip));
}

}  // namespace engine
