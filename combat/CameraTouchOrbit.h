#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// A one-finger orbit camera: dragging one finger turns it about the vertical.
class CameraTouchOrbit : public engine::Behaviour {
 public:
  static inline CameraTouchOrbit* instance = nullptr;
  float xMinLimit = -360.0f;
  float xMaxLimit = 360.0f;
  // The next frame takes the pose afresh and starts following the finger.
  bool isfirst = true;
  bool istrue = false;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Wraps the angle once by 360 when outside [-360, 360], then clamps it.
  static float ClampAngle(float angle, float min, float max);

 private:
  void Reset();

  float x = 0.0f;
  float y = 0.0f;
  float ratio = 0.5f;
  engine::Vector2 touchDeltaPosition;
};
