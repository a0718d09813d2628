#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

// An island group: the mount points for bases on its big and its small island.
class islandcon : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> big;
  engine::Ref<engine::Transform> small;
};
