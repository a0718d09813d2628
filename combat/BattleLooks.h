#pragma once

#include <cstdint>

class SceneController;

// The battle's sky and sea by quality tier: waves on both seas, clouds for height and speed,
// the fighter's shadow, and multisampling on the High tier. The Worst tier stays plain.
namespace BattleLooks {

// Clouds and multisampling of the tier; the fighter's shadow; the seas' waves (shown where the
// shader level allows them).
void Build(SceneController& scene);

// Cloud cards over the battle area, turned toward the camera: count of them, seeded.
void Clouds(int count, uint32_t seed);

}  // namespace BattleLooks
