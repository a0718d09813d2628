/*
 * Holds the state and steps that friendly buildings, ships and planes inherit. Most fields are
 * public because the pool, the derived units and the helpers that receive *this work on them
 * directly.
 */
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

class AIController;
class Effectobj;
class HealthController;
class missilemove;

// Core of every friendly unit, the friendly side's twin of AIController: it attacks enemy
// units only, credits kills through the enemy pool and has no aim lock.
class Fri_AIController : public engine::Behaviour {
 public:
  static constexpr int executionOrder = 10;

  bool isdie = false;
  AI_TYPE fri_type = AI_TYPE::aiplane;
  engine::Ref<engine::GameObject> bodyself;
  bool ismissileaim = false;
  engine::Ref<engine::Transform> m_transform;
  float AIspeed = 0.0f;
  // Set together with targetAI by findTarget(); clear both together, as the derived units do.
  engine::Ref<engine::Transform> targetTra;
  float targettime = 0.0f;
  engine::Ref<AIController> targetAI;
  Attribute Cur_att;
  engine::Ref<HealthController> health_con;
  float FightDistance = 2000.0f;
  engine::Ref<engine::Camera> maincam;
  // Selects this unit's HUD widgets and names it as the shooter of its bullets and missiles, so it
  // must be set before changeHP() runs.
  int TypeIndex = 0;
  int minimapindex = 0;
  std::vector<engine::Ref<missilemove>> curaimmissilelist;
  // While true, the derived init methods return at once, so Start() and Reset_Fri_AI() may both
  // call them.
  bool isinit = false;
  engine::Ref<Effectobj> lowhpsmoke;
  engine::Ref<Effectobj> explosionobj;
  engine::Ref<engine::Transform> effectpoint;
  float diedtime = 0.0f;
  // Created with the unit because change_fightinfo() dereferences it without a null check.
  std::shared_ptr<FightInfo> fightinfo = std::make_shared<FightInfo>();

  // Empty here so that FriendPool can reset a unit through the base pointer.
  virtual void Reset_Fri_AI() {}

  void findTarget();
  void GetDamage(int hurt, int pene, int parent);
  void Setdied();
  void change_fightinfo(AI_TYPE diedtype);
  void diedfun();
  void changeHP();
  void addmissile(missilemove* mis);
  void decaimMissile(missilemove* mis);
  engine::Vector3 CalcAimPos(engine::Vector3 bulletpos, float gunspeed);

  void showHPanddir();
  void disappearhp_dir();
  void minimapshow();
  void minimapdis();

  engine::Vector3 BodyPosition() const;
  engine::Vector3 RootPosition() const;
  bool IsLive() const;

 protected:
  engine::Vector3 ScreenPos() const;

 private:
  engine::Vector3 curscreenpos;
  engine::Vector3 UIscreenpos;
  float scale_rate = 0.0f;
  engine::Vector3 tempaimpos;
  bool tempisaim = false;
};
