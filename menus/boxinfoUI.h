#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animation;
class EventListener;
class GameObject;
class Transform;
}  // namespace engine

class Piece_item;

// The box contents pop-up: every piece a box can hold.
class boxinfoUI : public engine::Behaviour {
 public:
  std::array<engine::Ref<Piece_item>, 10> pieceitem;
  engine::Ref<engine::EventListener> closebtn;
  engine::Ref<engine::Animation> scaleanima;
  engine::Ref<engine::GameObject> objui;
  bool isshow = false;

  void Start() override;
  void enable();
  void OnClickcloseBtn(engine::GameObject* btn);
  // Closes at once (also the back key) and pops the back stack.
  void disable();

  // The pop-up, hidden, under parent.
  static boxinfoUI* Build(engine::Transform* parent);
};
