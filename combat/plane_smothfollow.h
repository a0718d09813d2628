/*
 * Gathers the player's plane into one component: its transforms, weapons, damage figures, effects
 * and kill counts sit side by side as mostly public state, so other classes can read and write
 * them directly. The engine enters through the three overrides, while other code calls in for
 * setup, damage, aiming and respawn. The private steps share these fields instead of passing
 * results to each other, so a changed field can affect several of them. Steps that advance with
 * time take the frame time as an argument; the firing helpers take none.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "combat/ai/AIController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "foundation/FightRecords.h"
#include "foundation/UnitRecords.h"

// Forward declarations are enough for the Refs and pointers below; a source file that uses the
// members of these classes must include their own headers.
class CamMove;
class Effectobj;
class HealthController;
class bulletmove;
class missilemove;

// The player's visible fighter: chases the flight pivot, moves its control surfaces, fires the
// gun, the missiles and the decoys, takes damage, dies, falls and explodes, and is put back
// at the start pose by the respawn. Its after-frame step does the firing.
class plane_smothfollow : public engine::Behaviour {
 public:
  // An inline static, so every file that includes this header shares one pointer. It is null until
  // a plane is assigned to it.
  static inline plane_smothfollow* instance = nullptr;

  engine::Ref<HealthController> PlayerHealth;
  bool isdied = false;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> bodypoint;
  engine::Ref<engine::Transform> m_Transform;
  engine::Ref<engine::Camera> mainCam;
  engine::Ref<engine::Camera> nearCam;
  engine::Ref<CamMove> cam_move;
  float posDamping = 4.0f;
  float rotationDamping = 4.0f;
  engine::Vector3 curpos;
  engine::Quaternion start_ro;
  engine::Quaternion end_to;
  engine::Ref<engine::Transform> plane_body;
  engine::Ref<engine::Transform> leftblank;
  engine::Ref<engine::Transform> rightblank;
  engine::Ref<engine::Transform> leftempennage;
  engine::Ref<engine::Transform> rightempennage;
  float empennage_angle = 20.0f;
  // The empennage pair shares this one current angle, whereas the flanks keep one per side and can
  // therefore differ from each other.
  float empennage_curangle = 0.0f;
  float flank_angle = 20.0f;
  float flank_curangle_left = 0.0f;
  float flank_curangle_right = 0.0f;
  engine::Ref<engine::Transform> left_fire;
  engine::Ref<engine::Transform> right_fire;
  engine::Ref<engine::Transform> left_missile;
  engine::Ref<engine::Transform> right_missile;
  engine::Ref<engine::Transform> left_jet;
  engine::Ref<engine::Transform> right_jet;
  engine::Ref<engine::Transform> youdaodan_point;
  engine::Ref<engine::GameObject> speedsmoke;
  float machinespeed = 900.0f;
  bool machinegunFlag = false;
  bool guidedmissileFlag = false;
  bool singlemissileFlag = false;
  bool accflag = false;
  bool decflag = false;
  float fightdistance = 1500.0f;
  engine::Ref<bulletmove> curbullet;
  engine::Ref<missilemove> curmissile;
  engine::Ref<AIController> curAI;
  int bullet_hurtdamage = 0;
  int bullet_penetrationVal = 0;
  int missile_hurtdamage = 0;
  int missile_penetrationVal = 0;
  int missile_duo_hurt = 0;
  int missile_duo_pen = 0;
  std::vector<engine::Ref<AIController>> curAIList;
  engine::Ref<AIController> missileCurAi;
  std::vector<engine::Ref<missilemove>> curMissileAimlist;
  engine::Ref<Effectobj> lowhpsmoke;
  engine::Ref<Effectobj> explosionobj;
  engine::Ref<engine::Transform> effectpoint;
  float diedtime = 0.0f;
  // Created with the plane, so it can be filled without a null check from the start. Shared
  // ownership lets a holder keep the record after the plane is gone.
  std::shared_ptr<FightInfo> fightinfo = std::make_shared<FightInfo>();
  int contikill = 0;
  int curconti = 0;
  // The empty braces set all 32 distances to zero.
  std::array<float, 32> camculldistance{};
  bool havemissileshot = false;
  bool havemissileshotduo = false;
  engine::Ref<engine::GameObject> speedeffect;
  engine::Vector3 nearpos;
  engine::Vector3 farpos{0.0f, 0.0f, 4.5f};
  bool isexplo = false;
  bool isleftfire = true;
  engine::Ref<Effectobj> tempeffect;
  float playerspeed = 0.0f;
  bool isaim = false;
  engine::Vector3 aimpos;
  engine::Vector3 targetDir;
  float angle = 0.0f;
  float distence = 0.0f;
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 0.0f;
  float r = 0.0f;
  bool iscrash_collision = false;
  engine::Vector3 crashpoint;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void init_plane();
  // Both records are passed by value, so assigning to them inside leaves the caller's objects as
  // they were.
  void init_player(player_weapon curweapon, heal_att curheal);
  void set_speedeffect(engine::GameObject* spobj);
  void set_speedpos();
  void youdaodanfire();
  // Three ints stand in a row here, so the compiler will not notice swapped arguments: the order
  // is hurt, pene, parent.
  void getdamage(int hurt, int pene, int parent, bool isbullet);
  void addaimMissile(missilemove* mis);
  void decaimMissile(missilemove* mis);
  void change_fightinfo(AI_TYPE diedtype);
  // Returns an object by value and not the shared fightinfo pointer, so assigning to the result
  // does not replace anything in the plane.
  planefightinfo GetPlayerFightinfo() const;
  float GetHPpercent() const;
  engine::Vector3 GetForwardpos() const;
  void crashcollision();
  // Not const, unlike GetForwardpos, so a call is allowed to change the plane's fields.
  engine::Vector3 playerAim(engine::Vector3 bulletpos, float bulletspeed);
  void Reset_posrot();

 private:
  void DeathStep(float dt);
  void ChaseStep(float dt);
  void ControlSurfaces(float dt);
  void WeaponsAndEffects(float dt);
  void SpeedEffects(float dt);
  void FireGun();
  void FireSalvo();
  void FireSingle();
  // Sends a missile off from a launch point.
  void Launch(missilemove* m, engine::Transform* point, AIController* aim, int hurt, int pen, int counter);
  void ReturnAttachedEffects();
  float PivotSpeed() const;
};
