/*
 * Maps clip names to synthesis functions and turns them into audio clips, either at once through
 * Make or on demand through RegisterAll. Both derive a clip's seed from its position in one
 * constant table, so the two routes feed a recipe the same seed.
 */
#include "foundation/SoundClips.h"

#include <array>
#include <string>
#include <vector>

#include "engine/audio/Synth.h"
#include "foundation/ClipRecipes.h"

namespace {

using Recipe = std::vector<float> (*)(uint32_t);

// The recipe is a plain function pointer. Lambdas without captures convert to it, which is how
// numbered variants such as hit_1 to hit_3 share one function.
struct Entry {
  std::string_view name;
  Recipe recipe;
};

// In the order a background maker makes them: the music first (it plays from the first scene).
constexpr std::array kRecipes{
    Entry{"music_menu", ClipRecipes::MusicMenu},
    Entry{"music_battle", ClipRecipes::MusicBattle},
    Entry{"music_challenge", ClipRecipes::MusicChallenge},
    Entry{"engine_hum", ClipRecipes::EngineHum},
    Entry{"gun", ClipRecipes::GunLoop},
    Entry{"missile_launch", ClipRecipes::MissileLaunch},
    Entry{"missile_hit", ClipRecipes::MissileHit},
    Entry{"hit_1", [](uint32_t seed) { return ClipRecipes::Hit(seed, 0); }},
    Entry{"hit_2", [](uint32_t seed) { return ClipRecipes::Hit(seed, 1); }},
    Entry{"hit_3", [](uint32_t seed) { return ClipRecipes::Hit(seed, 2); }},
    Entry{"explosion", ClipRecipes::Explosion},
    Entry{"explosion_large", ClipRecipes::ExplosionLarge},
    Entry{"warning", ClipRecipes::WarningLoop},
    Entry{"ui_click", ClipRecipes::UiClick},
    Entry{"ui_click_soft", ClipRecipes::UiClickSoft},
    Entry{"ui_pop", ClipRecipes::UiPop},
    Entry{"ui_buy", ClipRecipes::UiBuy},
    Entry{"ui_coin", ClipRecipes::UiCoin},
    Entry{"ui_diamond", ClipRecipes::UiDiamond},
    Entry{"ui_equip", ClipRecipes::UiEquip},
    Entry{"ui_star_1", [](uint32_t seed) { return ClipRecipes::UiStar(seed, 0); }},
    Entry{"ui_star_2", [](uint32_t seed) { return ClipRecipes::UiStar(seed, 1); }},
    Entry{"ui_star_3", [](uint32_t seed) { return ClipRecipes::UiStar(seed, 2); }},
    Entry{"ui_win", ClipRecipes::UiWin},
    Entry{"ui_lose", ClipRecipes::UiLose},
    Entry{"ui_open_box", ClipRecipes::UiOpenBox},
};

// Built at compile time from the recipe table, so names and recipes can't drift apart; its static
// storage keeps the span from ClipNames valid.
constexpr auto kNames = [] {
  std::array<std::string_view, kRecipes.size()> names{};
  for (size_t i = 0; i < kRecipes.size(); ++i) names[i] = kRecipes[i].name;
  return names;
}();

// Each clip draws its own noise from the seed.
uint32_t ClipSeed(size_t index, uint32_t seed) {
  // Unsigned arithmetic wraps by definition. Seed 1 gives 2654435762 at index 0 and 2654476265 at
  // index 1. Moving an entry in the table changes its seed, and with it any noise drawn from it.
  return seed * 2654435761u + static_cast<uint32_t>(index) * 40503u + 1u;
}

}  // namespace

std::span<const std::string_view> SoundClips::ClipNames() {
  return kNames;
}

std::shared_ptr<const engine::AudioClip> SoundClips::Make(std::string_view name, uint32_t seed) {
  for (size_t i = 0; i < kRecipes.size(); ++i) {
    // Runs the recipe on every call; nothing is kept here for reuse.
    if (kRecipes[i].name == name)
      return engine::synth::MonoClip(std::string(name), kRecipes[i].recipe(ClipSeed(i, seed)));
  }
  return nullptr;
}

void SoundClips::RegisterAll(engine::AudioClipLibrary& library, uint32_t seed) {
  for (size_t i = 0; i < kRecipes.size(); ++i) {
    const Recipe recipe = kRecipes[i].recipe;
    const uint32_t clipSeed = ClipSeed(i, seed);
    // Captures by value, because the function may run after this loop and its locals are gone.
    library.Register(engine::synth::MonoClip(std::string(kRecipes[i].name),
                                             [recipe, clipSeed] { return recipe(clipSeed); }));
  }
}
