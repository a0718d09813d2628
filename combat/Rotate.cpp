/*
 * Start takes the object's angles once; Update then turns that stored copy.
 */
#include "combat/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Rotate::Start() {
  angle = transform()->eulerAngles();
}

void Rotate::Update() {
  angle.y += engine::Time::deltaTime * 100.0f;
  transform()->SetEulerAngles(angle);
}
