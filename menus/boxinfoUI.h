#pragma once

#include <array>

#include "engine/core/Object.h"
#include "menus/MenuPopup.h"

namespace engine {
class EventListener;
class GameObject;
class Transform;
}  // namespace engine

class Piece_item;

// The box contents pop-up: every piece a box can hold.
class boxinfoUI : public MenuPopup {
 public:
  std::array<engine::Ref<Piece_item>, 10> pieceitem;
  engine::Ref<engine::EventListener> closebtn;

  void Start() override;
  void enable();
  void OnClickcloseBtn(engine::GameObject* btn);
  // Closes at once (also the back key) and pops the back stack.
  void disable() override;

  // The pop-up, hidden, under parent.
  static boxinfoUI* Build(engine::Transform* parent);
};
