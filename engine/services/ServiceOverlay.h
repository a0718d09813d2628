#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class Label;

// What the local services draw with the engine's UI: a modal layer above every other UI (a
// dimmed backdrop that takes every tap, a box with a title, a message and buttons), or a plain
// box that stands where an ad view would. The objects survive scene loads; destroy them to close.
class ServiceOverlay {
 public:
  struct Button {
    std::string name;
    std::string caption;
    Vector2 position;  // in the box, UI units from its centre
    std::function<void()> onClick;
  };
  static constexpr int kDepth = 30000;

  static GameObject* Modal(std::string_view name, std::string_view title, std::string_view message,
                           Vector2 boxSize, std::vector<Button> buttons, int depthOffset = 0);
  static GameObject* Box(std::string_view name, std::string_view text, Vector2 centre, Vector2 size);
  // The message label of a modal layer.
  static Label* Message(GameObject* overlay);
  // The visible screen in UI units.
  static Vector2 ScreenSize();
};

}  // namespace engine
