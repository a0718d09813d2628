#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"

// The floating on-screen stick and the device tilt. The statics are the input that the flight
// model, the fighter and its camera read. Positions are UI units in the stick's own space,
// whose origin is the corner of its touch area.
//
// Until the UI toolkit's widgets land, the widgets are plain stand-ins: `insideCircle` and
// `outsideCircle` are the knob's and the base's transforms, `outsideWidth` is the base's width,
// `areaSize` the touch area's size, and `allstickAlpha` the alpha shown on the whole stick;
// the touch area's press listener is `OnPress`.
class Joystick : public engine::Behaviour {
 public:
  static inline engine::Vector2 joystickAxis;
  static inline engine::Vector2 gravityAxis;
  static inline engine::Vector2 joystickend;

  engine::Vector2 gravityend;
  float gravityOffsetX = 0.6f;
  engine::AnimationCurve gravityCurve;
  engine::Vector2 areaSize{200.0f, 200.0f};
  engine::Ref<engine::Transform> insideCircle;
  engine::Ref<engine::Transform> outsideCircle;
  float outsideWidth = 120.0f;
  float allstickAlpha = 0.3f;
  engine::Vector2 defaultCenter;
  engine::Vector2 center;
  int sqrRadius = 0;
  int radius = 0;
  engine::Vector2 dir;
  bool isPressed = false;
  // The finger being followed; -1 for none.
  int currentTouch = -1;
  engine::Vector2 touchLocalPos;
  bool isout = false;
  float xvale = 0.0f;
  float yvale = 0.0f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // The touch area's press listener: pressed with the touch that started the press, or released.
  void OnPress(bool pressed, const engine::Touch& touch);

  // Statics back to rest (scene start, tests).
  static void ResetAxes();

 private:
  void Release();
  void PlaceStick(engine::Vector2 at);
  void StickStep(float dt);
  void TiltStep(float dt);
};
