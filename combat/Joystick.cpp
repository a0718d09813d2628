#include "combat/Joystick.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "foundation/GlobalInf.h"

using engine::Vector2;

void Joystick::ResetAxes() {
  joystickAxis = gravityAxis = joystickend = Vector2();
}

void Joystick::Awake() {
  const int w = static_cast<int>(outsideWidth);
  sqrRadius = w * w / 4;
  radius = w / 2;
  defaultCenter = areaSize * 0.5f;
  allstickAlpha = 0.3f;
}

void Joystick::OnEnable() {
  isPressed = false;
  PlaceStick(defaultCenter);
}

void Joystick::PlaceStick(Vector2 at) {
  const engine::Vector3 p(at.x, at.y, 0.0f);
  if (outsideCircle) outsideCircle->SetLocalPosition(p);
  if (insideCircle) insideCircle->SetLocalPosition(p);
}

void Joystick::OnPress(bool pressed, const engine::Touch& touch) {
  if (!pressed) {
    Release();
    return;
  }
  if (!isPressed) allstickAlpha = 1.0f;
  isPressed = true;
  currentTouch = touch.fingerId;
  touchLocalPos = touch.position / GlobalInf::ratioReltoUI;
  // The stick floats to where the finger lands: that is its centre until the release.
  center = touchLocalPos;
  dir = touchLocalPos - center;
  PlaceStick(touchLocalPos);
}

void Joystick::Release() {
  isPressed = false;
  allstickAlpha = 0.3f;
  currentTouch = -1;
  PlaceStick(defaultCenter);
  joystickAxis = joystickend = Vector2();
}

void Joystick::Update() {
  const float dt = engine::Time::deltaTime;
  if (GlobalInf::PlaneCtrlType == PLANECTRLTYPE::GRAVITY) {
    TiltStep(dt);
    return;
  }
  if (!isPressed) {
    if (!isout) {
      Release();
      isout = true;
    }
    return;
  }
  StickStep(dt);
}

void Joystick::StickStep(float dt) {
  for (const engine::Touch& t : engine::Input::touches()) {
    if (t.fingerId == currentTouch) touchLocalPos = t.position / GlobalInf::ratioReltoUI;
  }
  dir = touchLocalPos - center;
  if (dir.sqrMagnitude() > static_cast<float>(sqrRadius)) {
    joystickend = dir.magnitude() > 0.00001f ? dir.normalized() : Vector2();
    const Vector2 knob = center + joystickend * static_cast<float>(radius);
    if (insideCircle) insideCircle->SetLocalPosition({knob.x, knob.y, 0.0f});
  } else {
    if (insideCircle) insideCircle->SetLocalPosition({touchLocalPos.x, touchLocalPos.y, 0.0f});
    joystickend = radius > 0 ? dir / static_cast<float>(radius) : Vector2();
  }
  xvale = joystickend.x;
  yvale = GlobalInf::isinverty ? joystickend.y : -joystickend.y;
  joystickend = Vector2(xvale, yvale);
  joystickAxis = Vector2::Lerp(joystickAxis, joystickend, engine::Mathf::Clamp01(dt * 10.0f));
  isout = false;
}

void Joystick::TiltStep(float dt) {
  const engine::Vector3 a = engine::Input::acceleration();
  const float x = gravityCurve.Evaluate((a.y + gravityOffsetX) * 6.0f);
  float y = gravityCurve.Evaluate(a.x * 4.0f);
  if (engine::Mathf::Abs(y) < 0.1f) y = 0.0f;
  gravityend = Vector2(x, y);
  gravityAxis = Vector2::Lerp(gravityAxis, gravityend, engine::Mathf::Clamp01(dt * 10.0f));
}
