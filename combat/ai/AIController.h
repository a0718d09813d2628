#pragma once

#include <memory>
#include <vector>

#include "combat/ai/AI_TYPE.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "foundation/FightRecords.h"
#include "foundation/UnitRecords.h"

class Effectobj;
class Fri_AIController;
class HealthController;
class missilemove;

// Core of every enemy unit: kind, pool index, hit points, target, the missiles locked on it and
// its tally. Chooses targets, takes damage and dies, hands the kill credit to the pools, shows
// its death and smoke effects, goes back to its pool 5 s after death, places its HUD markers and
// radar mark, and gives the lead-aim point for anyone shooting at it.
class AIController : public engine::Behaviour {
 public:
  // Units step before the enemy pool (20), the friendly pool (30) and the HUD.
  static constexpr int executionOrder = 10;

  bool isdie = false;
  AI_TYPE ai_type = AI_TYPE::aiplane;
  engine::Ref<engine::GameObject> bodyself;
  bool ismissileaim = false;
  engine::Ref<engine::Transform> m_transform;
  float AIspeed = 0.0f;
  engine::Ref<engine::Transform> targetTrans;
  engine::Ref<Fri_AIController> targetFri;
  float targettime = 0.0f;
  engine::Ref<AIController> targetAI;
  float playerbulletspeed = 0.0f;
  bool isaim = false;
  engine::Vector3 aimpos;
  engine::Ref<engine::Transform> playertra;
  Attribute Cur_att;
  engine::Ref<HealthController> health_con;
  float FightDistance = 1500.0f;
  engine::Ref<engine::Camera> maincam;
  int TypeIndex = 0;
  int minimapindex = 0;
  std::vector<engine::Ref<missilemove>> curaimmissilelist;
  bool isinit = false;
  engine::Ref<Effectobj> lowhpsmoke;
  engine::Ref<Effectobj> explosionobj;
  engine::Ref<engine::Transform> effectpoint;
  float diedtime = 0.0f;
  std::shared_ptr<FightInfo> fightinfo = std::make_shared<FightInfo>();

  // Re-arms a reused unit; the concrete units override it.
  virtual void Reset_AI() {}

  void findTarget();
  void GetDamage(int hurt, int pene, int parent, bool isbullet);
  // Kills the unit without kill credit.
  void Setdied();
  void change_fightinfo(AI_TYPE diedtype);
  void diedfun();
  void changeHP();
  void addmissile(missilemove* mis);
  void decaimMissile(missilemove* mis);
  // Where the player's gun must aim to meet the unit.
  engine::Vector3 CalcAim();
  // Where a gun at bulletpos with bullets of gunspeed must aim to meet the unit.
  engine::Vector3 CalcAimPos(engine::Vector3 bulletpos, float gunspeed);

  // HUD markers and radar mark, placed by the enemy pool's pass every frame.
  void showHPanddir();
  void disappearhp_dir();
  void showframe();
  void disappearframe();
  void showAim_ai();
  void showMissileAI_yellow();
  void minimapflag();
  void minimapflag_dis();

  // The body's position (the unit's own when it has no body).
  engine::Vector3 BodyPosition() const;
  // The root's position.
  engine::Vector3 RootPosition() const;
  // Alive, with its object shown.
  bool IsLive() const;

 protected:
  // The screen position of the body in pixels with its depth (zero without a camera).
  engine::Vector3 ScreenPos() const;

 private:
  engine::Vector3 curscreenpos;
  engine::Vector3 UIscreenpos;
  float scale_rate = 0.0f;
  engine::Vector3 tempaimpos;
  bool tempisaim = false;
};
