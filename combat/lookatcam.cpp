/*
 * Looks up the main camera once, in Start; with none found then, the object never turns.
 */
#include "combat/lookatcam.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void lookatcam::Start() {
  selftra = transform();
  if (engine::Camera* cam = engine::Camera::main()) camtra = cam->transform();
}

void lookatcam::Update() {
  if (camtra) selftra->LookAt(camtra.get());
}
