#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// The camera pivot inside the player's fighter: swings the camera a little against the
// control input in flight, flies it away from the fighter after a crash or at the end of a
// mission, and puts it back at the respawn.
class CamMove : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> body;
  bool isdied = false;
  float angleX = 6.0f;
  float angleY = 8.0f;
  engine::Ref<engine::Transform> m_transform;
  float rotate_xdiss = 2.0f;
  float angle_curx = 0.0f;
  float angle_cury = 0.0f;
  float target_curx = 0.0f;
  float target_cury = 0.0f;
  engine::Ref<engine::Transform> camtra;
  engine::Vector3 cam_startpos;
  bool diedflag = false;
  engine::Vector3 forwardtemp;
  engine::Vector3 dircam;
  engine::Vector3 startpos;
  float movetime = 0.0f;
  float rotatespeed = 20.0f;
  engine::Vector3 lookpos;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Starts the fly-away once; ignored while the lag is off.
  void diedmove();
  void reset();
};
