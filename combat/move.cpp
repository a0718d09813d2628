/*
 * Turns the object at joydir times the angle rates, so a purely sideways joydir of length 1 yaws
 * 30 degrees per second by default.
 */
#include "combat/move.h"

#include "combat/newcontroller.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void move::Update() {
  const float dt = engine::Time::deltaTime;
  transform()->Rotate(engine::Vector3::up(), newcontroller::joydir.x * rotateY_angle * dt);
  transform()->Rotate(engine::Vector3::right(), -newcontroller::joydir.y * rotateX_angle * dt);
}
