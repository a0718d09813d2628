#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/ui/UIGeometry.h"

namespace engine {

class Animation;
class EventListener;
class GameObject;
class Panel;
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
  ScrollView* scrollView = nullptr;
  UIRoot* root = nullptr;

  bool empty() const { return !widget && !panel && !listener && !scrollView && !root; }
};

// UI nodes by object: an open-addressing table (linear probing), compact enough for the
// layout pass to look up every object of a large UI each frame.
class UINodeTable {
 public:
  UINode* Find(const GameObject* go) {
    if (keys_.empty()) return nullptr;
    for (size_t i = Home(go);; i = (i + 1) & mask_) {
      if (keys_[i] == go) return &values_[i];
      if (!keys_[i]) return nullptr;
    }
  }
  const UINode* Find(const GameObject* go) const { return const_cast<UINodeTable*>(this)->Find(go); }
  UINode& Insert(const GameObject* go) {
    if (UINode* n = Find(go)) return *n;
    if ((count_ + 1) * 2 > keys_.size()) Grow();
    size_t i = Home(go);
    while (keys_[i]) i = (i + 1) & mask_;
    keys_[i] = go;
    values_[i] = UINode();
    ++count_;
    return values_[i];
  }
  void Erase(const GameObject* go) {
    if (keys_.empty()) return;
    size_t i = Home(go);
    while (keys_[i] != go) {
      if (!keys_[i]) return;
      i = (i + 1) & mask_;
    }
    // Shift back the entries after it that would no longer be found.
    for (size_t j = (i + 1) & mask_; keys_[j]; j = (j + 1) & mask_) {
      const size_t home = Home(keys_[j]);
      const bool movable = i <= j ? (home <= i || home > j) : (home <= i && home > j);
      if (movable) {
        keys_[i] = keys_[j];
        values_[i] = values_[j];
        i = j;
      }
    }
    keys_[i] = nullptr;
    --count_;
  }

 private:
  size_t Home(const GameObject* go) const {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(go) >> 4) * 0x9E3779B97F4A7C15ull >> 20) & mask_;
  }
  void Grow() {
    std::vector<const GameObject*> keys;
    std::vector<UINode> values;
    keys.swap(keys_);
    values.swap(values_);
    const size_t size = std::max<size_t>(64, keys.size() * 2);
    keys_.assign(size, nullptr);
    values_.assign(size, UINode());
    mask_ = size - 1;
    count_ = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i]) Insert(keys[i]) = values[i];
    }
  }

  std::vector<const GameObject*> keys_;
  std::vector<UINode> values_;
  size_t mask_ = 0;
  size_t count_ = 0;
};

// Every live UI component, found by object. Components enter when they wake and leave
// when they are destroyed. Internal to engine/ui.
class UIRegistry {
 public:
  static UIRegistry& Get();

  UINodeTable nodes;
  std::vector<UIRoot*> roots;
  std::vector<ScrollView*> scrollViews;
  std::vector<Tweener*> tweens;
  std::vector<Animation*> animations;

  const UINode* Find(const GameObject* go) const { return nodes.Find(go); }
  template <class T>
  void Attach(const GameObject* go, T* UINode::*slot, T* c) {
    nodes.Insert(go).*slot = c;
  }
  template <class T>
  void Detach(const GameObject* go, T* UINode::*slot, T* c) {
    UINode* n = nodes.Find(go);
    if (!n || n->*slot != c) return;
    n->*slot = nullptr;
    if (n->empty()) nodes.Erase(go);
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
