#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class EffectTrail;

// The fly-to effect: a glowing trail that flies from where a reward or purchase was made to the
// coin (0), diamond (1) or energy (2) counter of the top bar, or to the box count of the box tab
// (3), and makes that counter count up when it lands. One flight at a time.
class EffectUI : public engine::Behaviour {
 public:
  engine::Vector3 startpos;
  engine::Vector3 endpos;
  bool showeffect = false;
  engine::Ref<engine::GameObject> moveeffect;
  engine::Ref<EffectTrail> particlesys;
  int type = 0;
  // Share of the remaining way covered per second.
  float speed = 8.0f;

  // Starts a flight from the world position (x, y, z) to the target of effecttype; ignored
  // while a flight runs and on the lowest quality tier.
  void enable(float start_x, float start_y, float start_z, int effecttype);
  void disable();
  // A menu state change: the trail goes, the flight goes on and still lands.
  void clear();

  void Update() override;

  // The effect, above every panel, under parent.
  static EffectUI* Build(engine::Transform* parent);

 private:
  void Land();
};
