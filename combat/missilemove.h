#pragma once

#include "combat/BulletController.h"

// A missile: speeds up from its launch speed toward `maxspeed` and flies straight along its
// own axis until its lifetime ends.
class missilemove : public BulletController {
 public:
  missilemove() { bullettype = BULLET_TYPE::missile; }

  bool ishaveaim = false;
  float maxspeed = 400.0f;
  float accspeed = 90.0f;

  void shot(int32_t buldam, int32_t penetraVal, int32_t parentnum, float startspeed);
  void Update() override;
};
