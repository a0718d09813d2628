#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Panel.h"

namespace engine {
class Transform;
}

// A world-space label that faces its target and draws nearer labels above farther ones.
class lookcamui : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Panel> panel;

  void Start() override;
  void Update() override;
  // The panel depth for the current distance: 5 below 2.1, 4 below 3, 3 below 4, else 2.
  int panelnum() const;

 private:
  engine::Ref<engine::Transform> m_tras;
  float mag = 0.0f;
  engine::Vector3 dir;
};
