#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Widget.h"

// The floating on-screen stick and the device tilt. The statics are the input that the flight
// model, the fighter and its camera read. Positions are UI units in the stick's own space,
// whose origin is the bottom-left corner of its touch area (the stick sits at the screen's
// bottom-left, so a touch in pixels over pixels per unit is a position in it).
class Joystick : public engine::Behaviour {
 public:
  static inline engine::Vector2 joystickAxis;
  static inline engine::Vector2 gravityAxis;
  static inline engine::Vector2 joystickend;

  engine::Vector2 gravityend;
  float gravityOffsetX = 0.6f;
  engine::AnimationCurve gravityCurve;
  // The touch area; its press listener is subscribed when the stick wakes.
  engine::Ref<engine::Widget> joyStickAreaBtn;
  engine::Ref<engine::Widget> insideCircle;
  engine::Ref<engine::Widget> outsideCircle;
  engine::Ref<engine::Widget> allstick;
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

  // The touch area's press listener.
  void OnPress(bool pressed);

  // Statics back to rest (scene start, tests).
  static void ResetAxes();

 private:
  void Release();
  void PlaceStick(engine::Vector2 at);
  void StickStep(float dt);
  void TiltStep(float dt);
};
