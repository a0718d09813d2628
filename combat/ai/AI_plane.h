#pragma once

#include "combat/ai/AIController.h"
#include "combat/ai/AIPLANESTATE.h"
#include "engine/core/Transform.h"

class bulletmove;
class Effectobj;

// An enemy fighter pilot: flies toward a moving target point, fires gun bursts and one missile
// per attack run, drops decoys against locked missiles, takes off from a carrier and falls in
// flames when it dies. In the first battle it only guides the player.
class AI_plane : public AIController {
 public:
  AIPLANESTATE CurAIState = AIPLANESTATE::flyto;
  engine::Vector3 curTargetPos;
  float maxspeed = 170.0f;
  float accspeed = 20.0f;
  float normalspeed = 0.0f;
  float machineshotspeed = 900.0f;
  engine::Ref<engine::Transform> leftfire;
  engine::Ref<engine::Transform> rightfire;
  int bullet_hurtdamage = 0;
  int bullet_penetrationVal = 0;
  int missile_hurtdamage = 0;
  int missile_penetrationVal = 0;
  engine::Ref<engine::Transform> youdaodan_point;
  engine::Vector3 tempdir;
  float maxangleZ = 45.0f;
  float curangleZ = 0.0f;
  engine::Vector3 patrolpoint;
  float patroldis = 800.0f;
  engine::Vector3 tempcalpos;
  engine::Vector3 tempcaldir;
  int calangle = 0;
  engine::Ref<bulletmove> curbullet;
  engine::Ref<missilemove> curmissile;
  bool isexplo = false;
  bool ishaveyoudaodan = false;
  float timeofyoudao = 0.0f;
  bool havemiss = false;
  engine::Ref<Effectobj> tempeffect;
  engine::Vector3 playeraim;
  bool isleftshot = false;
  bool haveshotmissile = false;
  int bulletnum = 0;
  int bullet_limit = 10;
  bool isavoid = false;
  bool repatrol = false;
  engine::Vector3 inversepos;
  bool isguide = false;
  engine::Vector3 dirforward;
  float rotatediss = 1.2f;
  float curspeed = 0.0f;
  bool istakeoff = false;
  float up = 0.0f;
  float scale_ratio = 1.0f;
  float dis = 0.0f;
  bool ishavescale = false;

  void Start() override;
  void Update() override;
  void Reset_AI() override;

  void init_plane();
  void init_info(const Attribute& curatt);
  void take_off(engine::Vector3 Bpos, engine::Vector3 Epos);
  void youdaodanFire();
  void youdaodanfire();

 private:
  void flyto();
  void fight();
  void avoid();
  void guide();
  void Attack();
};
