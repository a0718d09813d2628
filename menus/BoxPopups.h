#pragma once

namespace engine {
class Transform;
}  // namespace engine

class MenuUIController;

// The box contents, daily bonus and ad reward pop-ups under the UI root, handed to the hub.
class BoxPopups {
 public:
  static void Build(MenuUIController* hub, engine::Transform* uiroot);
  // The banner ad shown while one of these pop-ups is open.
  static void Banner(bool show);
};
