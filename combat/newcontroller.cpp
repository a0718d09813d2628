/*
 * Flies the rig toward targetpoint, then eases targetpoint toward the pointer's place in the
 * world, so each frame steers by the position set in the one before. Without a camera found in
 * Start, or without targetpoint, nothing moves.
 */
#include "combat/newcontroller.h"

#include "combat/uiNEWcon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

using engine::Vector3;

void newcontroller::Start() {
  maincam = engine::Camera::main();
  ScreenCenter = Vector3(static_cast<float>(engine::Screen::width) * 0.5f,
                         static_cast<float>(engine::Screen::height) * 0.5f, 0.0f);
}

void newcontroller::Update() {
  if (!maincam || !targetpoint) return;
  engine::Transform* self = transform();
  const float dt = engine::Time::deltaTime;
  targetscreenpos = maincam->WorldToScreenPoint(self->position() + self->forward() * 70.0f);
  if (uiNEWcon::instance) uiNEWcon::instance->setposAim(targetscreenpos, true);
  self->Translate(Vector3::forward() * (speed * dt));
  self->LookAt(targetpoint->position());

  const engine::Vector2 mouse = engine::Input::mousePosition();
  curpos = Vector3(mouse.x, mouse.y, 0.0f);
  const Vector3 offset = curpos - ScreenCenter;
  // On a screen 1080 pixels high the pointer steers within 540 pixels of the centre; beyond that
  // the aim returns to the centre and joydir is zero.
  const bool near = offset.magnitude() < static_cast<float>(engine::Screen::height) * 0.5f;
  const Vector3 aimAt = near ? curpos : ScreenCenter;
  if (uiNEWcon::instance) uiNEWcon::instance->setmouseaim(aimAt, true);
  // Reusing the depth of the point 70 units ahead places the pointer's world position equally deep
  // in the view.
  const Vector3 world = maincam->ScreenToWorldPoint(Vector3(aimAt.x, aimAt.y, targetscreenpos.z));
  targetpoint->SetPosition(Vector3::Lerp(targetpoint->position(), world, engine::Mathf::Clamp01(dt * 10.0f)));
  // Normalizing drops the offset's length, so only its direction affects the turn.
  joydir = near ? offset.normalized() : Vector3::zero();
}
