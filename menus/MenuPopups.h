#pragma once

namespace engine {
class Transform;
}  // namespace engine

class MenuUIController;

// The menu scene's small pop-ups (settings, credits, hint toast) under the UI root, handed to
// the hub.
class MenuPopups {
 public:
  static void Build(MenuUIController* hub, engine::Transform* uiroot);
};
