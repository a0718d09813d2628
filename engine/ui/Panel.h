#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// Draws the widgets beneath it (down to the next panel) at its depth: panels of higher
// depth lie above. Its alpha multiplies theirs; with `clipping` nothing beneath it is
// drawn or tapped outside its clip rectangle (centre and size in its own units).
// A disabled panel hides everything beneath it.
class Panel : public Behaviour {
 public:
  int depth = 0;
  float alpha = 1.0f;
  bool clipping = false;
  Vector2 clipCenter;
  Vector2 clipSize{100.0f, 100.0f};

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine
