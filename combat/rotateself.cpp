/*
 * Turns the object by a fixed angle per frame, regardless of frame time.
 */
#include "combat/rotateself.h"

#include "engine/core/GameObject.h"

void rotateself::Update() {
  transform()->Rotate(engine::Vector3::forward(), 160.0f);
}
