#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/SaveRecords.h"

namespace engine {
class EventListener;
class GameObject;
class Label;
class Sprite;
class Transform;
}  // namespace engine

// A row of the where-to-get list: a level, the boxes or a challenge mode, and a shortcut there.
class GotoItem : public engine::Behaviour {
 public:
  engine::Ref<engine::EventListener> gotobtn;
  engine::Ref<engine::Label> infolabel;
  bool curgoto_islock = false;
  // A level 0..47, or -1 defend the base, -2 free for all, -3 survival, -4 team death match,
  // -5 the boxes.
  int curgoto_curlv = 0;
  engine::Ref<engine::Sprite> lockflag;
  engine::Ref<engine::Sprite> levelflag;

  void Start() override;
  void enable(const gotoinfo& info);
  void OnClickgotoBtn(engine::GameObject* btn);

  // The row template, hidden, under parent.
  static GotoItem* Build(engine::Transform* parent);
};
