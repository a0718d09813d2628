#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A show plane of the main menu's showcase: flies its loop of waypoints, banks into the turns,
// moves its control surfaces and draws the showcase's camera point in onto itself.
class ShowTime : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> m_transform;
  engine::Ref<engine::Transform> body;
  engine::Ref<engine::Transform> lookpoint;
  engine::Ref<engine::Transform> leftblank;
  engine::Ref<engine::Transform> rightblank;
  engine::Ref<engine::Transform> leftempennage;
  engine::Ref<engine::Transform> rightempennage;
  engine::Ref<engine::Transform> leftjet;
  engine::Ref<engine::Transform> rightjet;
  engine::Ref<engine::GameObject> speedsmoke;
  float speed = 50.0f;
  std::vector<engine::Vector3> waypos;
  int curpoint = 0;
  engine::Vector3 curTargetPos;
  float curangleZ = 0.0f;
  float maxangleZ = 30.0f;
  float Xval = 0.0f;
  float Yval = 0.0f;
  float empennage_angle = 15.0f;
  float empennage_curangle = 0.0f;
  float flank_angle = 15.0f;
  float flank_curangle_left = 0.0f;
  float flank_curangle_right = 0.0f;
  engine::Ref<engine::Transform> CamPoint;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Stands the plane at waypoint curp heading for the next one and takes the camera point.
  void init_info(int curp, engine::Transform* camp);
  // The bank (degrees) wanted for a target `x` units to the side in the plane's own frame.
  static float WantedBank(float x);

 private:
  void movetotarget();
  void SetTarget(int index);
};
