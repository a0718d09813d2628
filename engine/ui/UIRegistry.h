#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/ui/UIGeometry.h"

namespace engine {

class Animation;
class EventListener;
class GameObject;
class Panel;
class ProgressBar;
class ScrollView;
class Transform;
class Tweener;
class UIRoot;
class Widget;

namespace detail {

// The UI parts of one object.
struct UINode {
  Widget* widget = nullptr;
  Panel* panel = nullptr;
  EventListener* listener = nullptr;
  ProgressBar* bar = nullptr;
  ScrollView* scrollView = nullptr;
  UIRoot* root = nullptr;

  bool empty() const { return !widget && !panel && !listener && !bar && !scrollView && !root; }
};

// Every live UI component, found by object. Components enter when they wake and leave
// when they are destroyed. Internal to engine/ui.
class UIRegistry {
 public:
  static UIRegistry& Get();

  std::unordered_map<const GameObject*, UINode> nodes;
  std::vector<UIRoot*> roots;
  std::vector<ScrollView*> scrollViews;
  std::vector<Tweener*> tweens;
  std::vector<Animation*> animations;

  const UINode* Find(const GameObject* go) const {
    const auto it = nodes.find(go);
    return it == nodes.end() ? nullptr : &it->second;
  }
  template <class T>
  void Attach(const GameObject* go, T* UINode::*slot, T* c) {
    nodes[go].*slot = c;
  }
  template <class T>
  void Detach(const GameObject* go, T* UINode::*slot, T* c) {
    const auto it = nodes.find(go);
    if (it == nodes.end() || it->second.*slot != c) return;
    it->second.*slot = nullptr;
    if (it->second.empty()) nodes.erase(it);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* c) {
    std::erase(list, c);
  }
};

// The bounds of the widgets on `t` and beneath it, in `t`'s own units; false when there are none.
bool WidgetBounds(const Transform* t, UIRect& out);

}  // namespace detail
}  // namespace engine
