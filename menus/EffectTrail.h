#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

// A particle trail drawn with UI sprites: while playing it drops a glowing dot where `source`
// stands every `interval` seconds; each dot shrinks and fades over `lifetime` seconds where it
// was dropped. The dots live under the trail's own object, so they stay put while the source
// flies on and fade out after it has gone.
class EffectTrail : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> source;
  float interval = 0.02f;
  float lifetime = 0.4f;
  float startSize = 26.0f;
  float endSize = 4.0f;
  engine::Color startColor{1.0f, 0.95f, 0.6f, 0.9f};
  engine::Color endColor{1.0f, 0.6f, 0.1f, 0.0f};
  int maxParticles = 24;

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
  void Drop();
  void Draw(Dot& dot) const;

  std::vector<Dot> dots_;
  bool playing_ = false;
  float sinceDrop_ = 0.0f;
};
