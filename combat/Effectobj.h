#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Kinds of pooled visual effects; one pool per value.
enum class EFFECTTYPE : int32_t {
  bulletwater = 0,
  lowhpsmoke = 1,
  lowhpsmoke_ship = 2,
  diedexplosion = 3,
  bulletterrain = 4,
  missileExplosion = 5,
  youdaodan = 6,
  diedexplosion_ship = 7,
  lowhpsmoke_building = 8
};

// A pooled effect object. Shown with its timer it returns itself to the pool after its
// display time; attached effects are returned by their owner.
class Effectobj : public engine::Behaviour {
 public:
  EFFECTTYPE cureffecttype = EFFECTTYPE::bulletwater;
  bool isshow = false;
  float curshowtime = 0.0f;
  float limitedtime = 1.0f;

  void showeffect();
  void Update() override;
};
