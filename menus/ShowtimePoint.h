#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class EventListener;
class GameObject;
class Transform;
}  // namespace engine

// The showcase camera's pivot on the flying show plane: dragging the turning area turns it
// about its vertical; after a plane swap it re-aims toward the world origin for a second.
class ShowtimePoint : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> mTrans;
  engine::Ref<engine::EventListener> rotateAreaBtn;
  bool isDrag = false;
  engine::Vector2 dragDeta;
  float speed = 8.0f;
  bool setangleflag = false;
  float angletime = 0.0f;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  void OnDragCam(engine::GameObject* go, engine::Vector2 deta);
  void OnPressArea(engine::GameObject* go, bool press);
};
