#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

// A particle trail drawn with UI sprites: while playing it drops glowing dots along the way
// `source` moves, one every `spacing` units (and one every `interval` seconds while it stands
// still); each dot shrinks and fades over `lifetime` seconds where it was dropped. The dots live
// under the trail's own object, so they stay put while the source flies on and fade out after it
// has gone.
class EffectTrail : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> source;
  float spacing = 9.0f;
  float interval = 0.05f;
  float lifetime = 0.35f;
  float startSize = 24.0f;
  float endSize = 4.0f;
  engine::Color startColor{1.0f, 0.92f, 0.45f, 0.95f};
  engine::Color endColor{1.0f, 0.55f, 0.1f, 0.0f};
  int maxParticles = 48;

  void Play();
  // Stops dropping dots; the dropped ones fade out.
  void Stop();
  // Removes every dot.
  void Clear();
  bool isPlaying() const { return playing_; }
  int particleCount() const;

  void Update() override;

 private:
  struct Dot {
    engine::Ref<engine::Sprite> sprite;
    float age = 0.0f;
    bool live = false;
  };
  void Drop(engine::Vector3 at);
  void Draw(Dot& dot) const;

  std::vector<Dot> dots_;
  bool playing_ = false;
  float sinceDrop_ = 0.0f;
  engine::Vector3 last_;
};
