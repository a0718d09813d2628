/*
 * Declares one function per synthesised clip, each taking a seed and handing back a buffer that
 * the caller owns.
 */
#pragma once

// The recipes of the game's synthesised clips: each returns mono samples at engine::synth::kRate.

#include <cstdint>
#include <vector>

namespace ClipRecipes {

std::vector<float> EngineHum(uint32_t seed);
std::vector<float> GunLoop(uint32_t seed);
// AudioController plays its engine, gun, warning and music sources as loops, so there the last
// sample of a clip runs straight into its first.
std::vector<float> MissileLaunch(uint32_t seed);
std::vector<float> Explosion(uint32_t seed);
std::vector<float> ExplosionLarge(uint32_t seed);
std::vector<float> MissileHit(uint32_t seed);
// The variant is passed beside the seed to ask for one of several related clips; AudioController
// has three hit sources and three star sources.
std::vector<float> Hit(uint32_t seed, int variant);
std::vector<float> WarningLoop(uint32_t seed);

std::vector<float> UiClick(uint32_t seed);
std::vector<float> UiClickSoft(uint32_t seed);
std::vector<float> UiPop(uint32_t seed);
std::vector<float> UiBuy(uint32_t seed);
std::vector<float> UiCoin(uint32_t seed);
std::vector<float> UiDiamond(uint32_t seed);
std::vector<float> UiEquip(uint32_t seed);
std::vector<float> UiStar(uint32_t seed, int variant);
std::vector<float> UiWin(uint32_t seed);
std::vector<float> UiLose(uint32_t seed);
std::vector<float> UiOpenBox(uint32_t seed);

std::vector<float> MusicMenu(uint32_t seed);
std::vector<float> MusicBattle(uint32_t seed);
std::vector<float> MusicChallenge(uint32_t seed);

}  // namespace ClipRecipes
