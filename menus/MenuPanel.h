#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventListener.h"

enum class AudioType : int32_t;

namespace engine {
class GameObject;
class Label;
class Transform;
}  // namespace engine

// What every menu panel shares: its root object (`uiobj`, the panel's own object when empty),
// shown and hidden by the panel's enable and disable. The plain panels are built by Shell: a
// backdrop, a title, a back button (one back step) and the panel's own buttons.
class MenuPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> uiobj;
  engine::Ref<engine::Label> titlelabel;

  void Show(bool show);
  bool IsShown() const;

  // A hidden panel object named name with a Panel at depth, a backdrop, the title and a back
  // button; T is added to it and returned.
  template <class T>
  static T* Shell(const std::string& name, const std::string& title, int depth,
                  engine::Transform* parent = nullptr) {
    engine::Label* label = nullptr;
    engine::GameObject* go = ShellObject(name, title, depth, parent, label);
    T* panel = AddPanel<T>(go);
    panel->titlelabel = label;
    return panel;
  }
  // A labelled button under the panel at (x, y) that calls onclick.
  static engine::GameObject* Button(engine::GameObject* panel, const std::string& name,
                                    const std::string& caption, float x, float y,
                                    std::function<void()> onclick);
  // The button's click runs owner->method(the tapped object); a missing button is skipped.
  template <class T>
  static void BindClick(engine::GameObject* button, T* owner, void (T::*method)(engine::GameObject*)) {
    if (!button) return;
    engine::EventListener::Get(button)->onClick.Set(
        [owner, method](engine::GameObject* clicked) { (owner->*method)(clicked); });
  }
  // The sound of a tap; none when code calls a handler (clicked is null).
  static void ClickSound(engine::GameObject* clicked, AudioType type);
  // A text line under the panel at (x, y).
  static engine::Label* Text(engine::GameObject* panel, const std::string& name, const std::string& text,
                             float x, float y, float size);

 private:
  static engine::GameObject* ShellObject(const std::string& name, const std::string& title, int depth,
                                         engine::Transform* parent, engine::Label*& titleout);
  template <class T>
  static T* AddPanel(engine::GameObject* go);
};

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

template <class T>
T* MenuPanel::AddPanel(engine::GameObject* go) {
  T* panel = go->AddComponent<T>();
  go->SetActive(false);
  return panel;
}
