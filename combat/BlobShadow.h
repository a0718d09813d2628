#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
}

// A soft dark spot on the ground or the sea under the player's fighter: it grows and fades
// with height and is gone above `maxHeight`, so the height over the surface shows at a glance.
class BlobShadow : public engine::Behaviour {
 public:
  float size = 22.0f;        // across, at the surface
  float maxHeight = 320.0f;  // no shadow above
  float darkness = 0.5f;     // alpha at the surface

  void Start() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::MeshRenderer> spot;
};
