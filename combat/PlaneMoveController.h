#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "foundation/LevelRecords.h"
#include "foundation/UnitRecords.h"

// The player's invisible flight pivot: turns and moves every frame from the stick or tilt,
// the throttle flags and the fighter's tuning; keeps the battle area, counts landings and
// feeds the engine pitch. The visible fighter chases it.
class PlaneMoveController : public engine::Behaviour {
 public:
  static inline PlaneMoveController* instance = nullptr;

  engine::Ref<engine::Transform> m_transform;
  bool accflagstate = false;
  bool decflagstate = false;
  engine::Vector3 body_startpos;
  engine::Ref<engine::Transform> bodypoint;
  bool island = false;
  bool isdied = false;
  float rotationx = 0.0f;
  float rotationz = 0.0f;
  float speed = 0.0f;
  float uplift = 0.0f;
  float rightleftsoft = 0.0f;
  float rightleftsoftabs = 0.0f;
  float divesalto = 0.0f;
  float diveblocker = 0.0f;
  engine::AnimationCurve rotateCurve = engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
  float Maxspeed = 0.0f;
  float TakeoffSpeed = 0.0f;
  float Maxspeedlimit = 0.0f;
  float accSpeed = 0.0f;
  float rotation_base_x = 100.0f;
  float rotation_base_y_di = 40.0f;
  float rotation_base_y = 150.0f;
  float body_rotation_z = 100.0f;
  PosRot startpos;
  bool isoutrange = false;
  engine::Vector3 rangevec;
  float backtime = 0.0f;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void initinfo(ctl_att curctl_att);
  void init_posrot(PosRot curpr);
  void reset_pos();

 private:
  void AreaStep(float dt);
  void ControlStep(float dt);
  void LandingStep();
  // The pivot at the start pose raised by `raise`, the fighter's root at the start pose.
  void PlaceAtStart(float raise);
};
