#pragma once

#include <string>
#include <vector>

#include "combat/ai/AIController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

class TickMove;
class UIhole;
class UIshake;
class UIweaponCDcon;

// The battle HUD. It computes nothing about the battle: the units, the enemy pool, the
// fighter and the flight model call it with screen positions in pixels, pool indices and
// on/off flags, and it places and restyles its preallocated widgets. HUD space is 480 units
// high with its origin at the screen centre. It writes back only the fighter's fire and
// throttle flags and its gun and single-missile targets.
class UIController : public engine::Behaviour {
 public:
  // After the force pools' passes (they run below this) and before the fighter's LateUpdate.
  static constexpr int executionOrder = 50;
  static inline UIController* instance = nullptr;

  engine::Ref<UIweaponCDcon> weaponUIcon;
  engine::Ref<engine::EventListener> accflagBtn, decflagBtn;
  engine::Ref<engine::Anchor> speedanchor;
  engine::Ref<engine::Widget> speedwi;
  engine::Ref<engine::Widget> joystickwi;
  engine::Ref<engine::EventListener> machinegunbtn, missilebtn, singlemissilebtn, youdaodanbtn;
  engine::Ref<engine::EventListener> pausebtn, setbtn;
  engine::Ref<engine::Sprite> playerAimFlag;
  engine::Ref<engine::Sprite> aiAimFlag;
  bool ishaveAim = false;
  engine::Ref<engine::GameObject> timeobj;
  engine::Ref<engine::Label> timelabel;
  bool ishavesingle = false;
  bool ishavemultiple = false;
  std::vector<engine::Ref<engine::Sprite>> dirflags;
  std::vector<engine::Ref<engine::Sprite>> frameflags;
  std::vector<engine::Ref<engine::Sprite>> frameflags_red;
  std::vector<engine::Ref<engine::PlayTween>> frameflagsAnima;
  engine::Ref<engine::Sprite> frameflag_yellow;
  engine::Ref<engine::PlayTween> yellow_frameAnima;
  std::vector<engine::Ref<engine::Sprite>> hplist;
  std::vector<engine::Ref<engine::Label>> aiplanenames, friplanenames;
  engine::Ref<engine::Sprite> missile_red_flag, missile_yellow_flag;
  engine::Ref<engine::Widget> youdaodan_flag;
  std::vector<engine::Ref<engine::Sprite>> fri_hplist, fri_dirflags;
  engine::Ref<engine::Slider> player_hp;
  engine::Ref<engine::Sprite> playerhp_for;
  engine::Ref<engine::Label> speedlabel;
  engine::Ref<engine::Sprite> heightsp;
  engine::Ref<engine::TweenAlpha> heightanima;
  engine::Ref<engine::Label> heightlabel;
  engine::Ref<TickMove> speedtick, heighttick;
  engine::Ref<engine::Label> hitinfo_label;
  engine::Ref<engine::TweenAlpha> hitinfo_anim;
  engine::Ref<engine::Label> hitinfo_label_down;
  engine::Ref<engine::Widget> missilelockwi;
  engine::Ref<engine::Label> fight_info;
  std::vector<engine::Ref<UIhole>> holes;
  engine::Ref<UIshake> shakeui;
  engine::Ref<engine::Sprite> Desdirflag;
  engine::Ref<engine::Widget> Desflag;
  engine::Vector3 disappearPos{-1000.0f, -1000.0f, 0.0f};
  engine::Ref<engine::Transform> dirflag_parent, dirflagfri_parent, hp_parent, hpfri_parent, lockframe_parent,
      ai_name_parent, holeparent;
  int fightlinenum = 0;
  float showfightinfo_time = 0.0f;
  bool have_fightinfo = false;
  std::vector<std::string> str_list;
  bool curai_isplane = false;
  float aimcheck_dis = 45.0f;
  bool showheightwarning = false;
  bool iswarning = false;
  bool playanima_yes = false;
  engine::Color yellowcolor{1.0f, 0.7764706f, 0.0f, 1.0f};
  int holesnum = 0;
  float scalerate = 1.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // HUD position of a screen position in pixels, `up` HUD units higher.
  static engine::Vector3 ToHUD(engine::Vector3 pixels, float up = 0.0f);

  // Unit markers, by pool index.
  void ai_frameshow(engine::Vector3 framepos, int num, bool istrue, AI_TYPE typeai);
  void ai_showHP(engine::Vector3 hppos, int num, bool istrue);
  void fri_showHP(engine::Vector3 hppos, int num, bool istrue);
  void changeHP(int num, int curhp, int maxhp);
  void fri_changeHP(int num, int curhp, int maxhp);
  void ai_nameshow(engine::Vector3 namepos, int num, bool istrue);
  void fri_nameshow(engine::Vector3 namepos, int num, bool istrue);
  void ai_dirshow(engine::Vector3 dirpos, int num, bool istrue, float scale, AI_TYPE typeai);
  void fri_dirshow(engine::Vector3 dirpos, int num, bool istrue, float scale, AI_TYPE typeai);
  void Des_flagshow(engine::Vector3 despos, bool istrue, float scale);
  void Des_dirshow(engine::Vector3 despos, bool istrue, float scale);

  // Aim and locks.
  void SetPlayerAim(engine::Vector3 aimpos, bool istrue);
  void appearPlayeraim();
  void disPlayeraim();
  void setAIaim(engine::Vector3 aiaimpos, bool istrue, AI_TYPE typeai);
  void missileframe_yellow(engine::Vector3 framepos, int num, bool istrue);
  bool missilelockai_red(int num, bool istrue);
  void setred_flag_showbtn(bool state);
  void planeisaim(bool istrue);
  void missilelock_appear();
  void missilelock_disappear();

  // Instruments and messages.
  void showspeedandheight(int speed, int height);
  void show_time(float time);
  void show_hitinfo(const std::string& str);
  void hitinfo_appear();
  void hitinfo_disappear();
  void hitdis();
  void show_hitinfo_down(const std::string& str);
  void show_fight_info(const std::string& str);
  void change_playerHP(int curhp, int maxhp, bool is_bullet);
  void showbulletnum(int guntype);
  void show_holes();

  // Buttons and controls.
  void setcontrollUI();
  void pausegame(engine::GameObject* btn);
  void settingBtn(engine::GameObject* btn);
  void machineBtn(engine::GameObject* btn, bool ispress);
  void missileBtn(engine::GameObject* btn, bool ispress);
  void singleMissileBtn(engine::GameObject* btn, bool ispress);
  void youdaodanBtn(engine::GameObject* btn, bool ispress);
  void pressacc(engine::GameObject* btn, bool ispress);
  void pressdec(engine::GameObject* btn, bool ispress);
  // Authoring aid: refills the widget lists from the children of the parents.
  void init_list();

 private:
  void GunLockStep();
  void WarningLook(bool warning);
  void Park(engine::Transform* t) const;
};
