#pragma once

#include "combat/BulletController.h"

// A gun bullet: flies straight along its own axis until its lifetime ends.
class bulletmove : public BulletController {
 public:
  void shot(int32_t buldam, int32_t penetraVal, int32_t parentnum, bool isfri);
  void Update() override;
};
