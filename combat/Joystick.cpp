/*
 * Turns touches or device tilt into the static axes that steer the plane. A press picks a finger
 * and centres the stick under it; Update then follows that finger until the release returns
 * everything to rest. In gravity mode Update reads the tilt instead and leaves the stick alone.
 * Both paths ease their axis towards a target, so the input never jumps while it is being steered.
 */
#include "combat/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/UI.h"
#include "foundation/GlobalInf.h"

using engine::Vector2;

void Joystick::ResetAxes() {
  joystickAxis = gravityAxis = joystickend = Vector2();
}

void Joystick::Awake() {
  // The radius comes from the outer circle's width in whole units, so the artwork's size sets the
  // stick's reach.
  const int w = static_cast<int>(outsideCircle->width);
  sqrRadius = w * w / 4;
  radius = w / 2;
  engine::EventListener::Get(joyStickAreaBtn->gameObject())
      ->onPress.Add(this, [this](engine::GameObject*, bool pressed) { OnPress(pressed); });
  // The area's corner at the stick's origin.
  joyStickAreaBtn->pivot = engine::Pivot::BottomLeft;
  joyStickAreaBtn->transform()->SetLocalPosition(engine::Vector3::zero());
  defaultCenter = engine::Vector2(joyStickAreaBtn->width, joyStickAreaBtn->height) * 0.5f;
  allstick->SetAlpha(0.3f);
}

void Joystick::OnEnable() {
  isPressed = false;
  PlaceStick(defaultCenter);
}

void Joystick::PlaceStick(Vector2 at) {
  const engine::Vector3 p(at.x, at.y, 0.0f);
  outsideCircle->transform()->SetLocalPosition(p);
  insideCircle->transform()->SetLocalPosition(p);
}

void Joystick::OnPress(bool pressed) {
  if (!pressed) {
    Release();
    return;
  }
  // The touch that landed on the area in this frame.
  const engine::Touch* touch = nullptr;
  // The first new touch serves as a fallback; a later one replaces it only if it hits the area.
  // This matters when several fingers land in one frame.
  for (const engine::Touch& t : engine::Input::touches()) {
    if (t.phase != engine::TouchPhase::Began) continue;
    if (!touch || engine::UI::HitTest(t.position) == joyStickAreaBtn->gameObject()) touch = &t;
  }
  // With no new touch there is no finger to follow, so the stick stays as it was.
  if (!touch) return;
  if (!isPressed) allstick->SetAlpha(1.0f);
  isPressed = true;
  currentTouch = touch->fingerId;
  touchLocalPos = touch->position / GlobalInf::ratioReltoUI;
  // The stick floats to where the finger lands: that is its centre until the release.
  center = touchLocalPos;
  dir = touchLocalPos - center;
  PlaceStick(touchLocalPos);
}

void Joystick::Release() {
  isPressed = false;
  allstick->SetAlpha(0.3f);
  currentTouch = -1;
  PlaceStick(defaultCenter);
  // The axis drops to zero at once instead of easing out, so the plane stops turning on release.
  joystickAxis = joystickend = Vector2();
}

void Joystick::Update() {
  const float dt = engine::Time::deltaTime;
  if (GlobalInf::PlaneCtrlType == PLANECTRLTYPE::GRAVITY) {
    TiltStep(dt);
    return;
  }
  if (!isPressed) {
    // Runs the release once after the stick was last used; StickStep clears the flag again.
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
  // Beyond the rim the knob is held on the circle and the output has length 1. With a radius of
  // 80, a pull of 120 gives 1 and a pull of 40 gives 0.5.
  if (dir.sqrMagnitude() > static_cast<float>(sqrRadius)) {
    joystickend = dir.magnitude() > 0.00001f ? dir.normalized() : Vector2();
    const Vector2 knob = center + joystickend * static_cast<float>(radius);
    insideCircle->transform()->SetLocalPosition({knob.x, knob.y, 0.0f});
  } else {
    insideCircle->transform()->SetLocalPosition({touchLocalPos.x, touchLocalPos.y, 0.0f});
    joystickend = radius > 0 ? dir / static_cast<float>(radius) : Vector2();
  }
  xvale = joystickend.x;
  yvale = GlobalInf::isinverty ? joystickend.y : -joystickend.y;
  joystickend = Vector2(xvale, yvale);
  // Closes ten times the gap per second, about a sixth of it at 60 frames per second. The clamp
  // keeps a frame longer than 0.1 seconds from overshooting.
  joystickAxis = Vector2::Lerp(joystickAxis, joystickend, engine::Mathf::Clamp01(dt * 10.0f));
  isout = false;
}

void Joystick::TiltStep(float dt) {
  const engine::Vector3 a = engine::Input::acceleration();
  // The axes are crossed: the device's y feeds the x value, which PlaneMoveController reads as
  // pitch, and its x feeds the turn.
  const float x = gravityCurve.Evaluate((a.y + gravityOffsetX) * 6.0f);
  float y = gravityCurve.Evaluate(a.x * 4.0f);
  // A dead zone for the turn only, so small hand movements do not bank the plane.
  if (engine::Mathf::Abs(y) < 0.1f) y = 0.0f;
  gravityend = Vector2(x, y);
  gravityAxis = Vector2::Lerp(gravityAxis, gravityend, engine::Mathf::Clamp01(dt * 10.0f));
}
