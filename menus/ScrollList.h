#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class ScrollBar;
class Transform;
}  // namespace engine

// A vertical list that scrolls by drags within a clipped view of w x h at pos, with its scroll
// bar along the right edge (value 0 top, 1 bottom). Rows go under `content`, from its top down.
struct ScrollList {
  engine::Transform* content = nullptr;
  engine::ScrollBar* bar = nullptr;

  // The list on its own panel at `depth` under parent.
  static ScrollList Build(engine::Transform* parent, engine::Vector3 pos, float w, float h, int depth);
};
