#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/LevelRecords.h"

namespace engine {
class Animation;
class GameObject;
class Template;
class Transform;
}  // namespace engine

// The hangar object's camera: a turntable turning the fighter slowly, and in the hangar's drag
// view an orbit about the fighter under one finger, coasting when it lifts.
class JikuCamera : public engine::Behaviour {
 public:
  // The hangar is drawn on this layer, by its own camera only.
  static constexpr int kLayer = 11;
  // Length of the clip "showplane" that moves the camera in for the drag view.
  static constexpr float showLength = 0.5f;

  engine::Ref<engine::Transform> m_trans;
  engine::Ref<engine::Transform> postra;
  engine::Ref<engine::Animation> startanima;
  float rotationX = 0.0f;
  float rotationY = 0.0f;
  float preRotationX = 0.0f;
  float preRotationY = 0.0f;
  float speedx = 0.0f;
  float speedy = 0.0f;
  float sensitivityX = 0.5f;
  float sensitivityY = 0.5f;
  float lerpRotationX = 0.0f;
  float lerpRotationY = 0.0f;
  float lerpPercent = 1.0f;
  bool flag = false;
  bool lockCamera = true;

  void Awake() override;
  void Update() override;

  void startfun();
  void startset();
  void ResetRotate();
  void endanima();

  // The hangar object "obj/garage" and the hangar's fighter models.
  static void RegisterTemplates();
  // The template of fighter i's hangar model.
  static const engine::Template* ModelTemplate(int i);
  // Where fighter i's model stands in the hangar (world position, Euler degrees).
  static PosRot ModelPos(int i);

 private:
  void ApplyRotation();
};
