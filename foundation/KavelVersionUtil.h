#pragma once

namespace engine {
class GameObject;
}

// Null-safe showing, hiding and testing of scene objects.
class KavelVersionUtil {
 public:
  // Shows or hides the object (its children follow); a missing object is ignored.
  static void SetActiveRecursive(engine::GameObject* obj, bool state);
  // False for a missing object, else whether it and all its parents are shown.
  static bool IsActive(const engine::GameObject* obj);
  static bool IsactiveInHierarchy(const engine::GameObject* obj) { return IsActive(obj); }
};
