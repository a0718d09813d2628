/*
 * Draws the battle HUD and turns its buttons into flags on the player's plane. Unit positions
 * arrive in screen pixels; ToHUD converts them, and the marker methods place widgets by unit index
 * or park them at disappearPos. Gun and missile locks are decided here too, from the HUD distance
 * between the player's aim marker and a unit's marker, and are written to plane_smothfollow.
 * init_list fills the per-unit lists, and a marker call with an index outside them does nothing.
 */
#include "battle/UIController.h"

#include <cmath>

#include "battle/GameUIController.h"
#include "battle/TickMove.h"
#include "battle/UIhole.h"
#include "battle/UIshake.h"
#include "battle/UIweaponCDcon.h"
#include "combat/PlaneMoveController.h"
#include "combat/ai/AIPool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "foundation/MyMath.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A zero vector stands for "no position", and the marker is then parked. The test is on the
// squared length, so 1e-10 means a length of 0.00001.
bool IsZero(Vector3 v) {
  return v.sqrMagnitude() < 1e-10f;
}

// Entry i of a per-unit list, or null outside it.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
  // The sign is tested before the cast, because a negative index would turn into a huge size_t.
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}

void Show(engine::Component* c, bool shown) {
  if (c && c->gameObject()->activeSelf() != shown) c->gameObject()->SetActive(shown);
}

void SetSprite(engine::Sprite* s, const char* name) {
  if (s->spriteName != name) s->spriteName = name;
}

void SetColor(engine::Widget* w, const Color& c) {
  if (w && w->color != c) w->color = c;
}

void Sound(AudioType id, bool play) {
  AudioController* audio = AudioController::instance;
  if (!audio) return;
  if (play) {
    audio->play(id, 0.0f);
  } else {
    audio->stop(id);
  }
}

// The enemy unit the player is aiming at.
AIController* AimedUnit() {
  return AIPool::instance ? AIPool::instance->curaimAI.get() : nullptr;
}

// Compares local positions, so the result is meaningful only for widgets whose parents share
// origin and scale.
float HudDistance(const engine::Component* a, const engine::Component* b) {
  return Vector3::Distance(a->transform()->localPosition(), b->transform()->localPosition());
}

// Turns an arrow's up direction along its own HUD position and scales it.
void PointOutwards(Transform* t, float scale) {
  const Vector3 p = t->localPosition();
  // Angles grow counter-clockwise from up: a marker at (100, 0) gives atan2(-100, 0) = -90
  // degrees, which points the arrow right, and one at (0, 50) keeps 0.
  const float angle = std::atan2(-p.x, p.y) * engine::Mathf::Rad2Deg;
  t->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
  t->SetLocalScale(Vector3(scale, scale, scale));
}

}  // namespace

// Moves the origin from the screen's corner to its centre and divides by the pixels per HUD unit,
// which must not be zero. up is in HUD units, hence its product with r before the division. On a
// 1280 by 720 screen with r = 2, pixel (840, 460) and up = 22 give x = (840 - 640) / 2 = 100 and y
// = (460 + 44 - 360) / 2 = 72.
Vector3 UIController::ToHUD(Vector3 pixels, float up) {
  const float r = GlobalInf::ratioReltoUI;
  const float halfW = static_cast<float>(engine::Screen::width / 2);
  const float halfH = static_cast<float>(engine::Screen::height / 2);
  return Vector3((pixels.x - halfW) / r, (pixels.y + up * r - halfH) / r, 0.0f);
}

void UIController::Park(Transform* t) const {
  t->SetLocalPosition(disappearPos);
}

void UIController::Awake() {
  if (!instance) instance = this;
}

void UIController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void UIController::Start() {
  auto press = [this](const engine::Ref<engine::EventListener>& l,
                      void (UIController::*fn)(GameObject*, bool)) {
    if (l) l->onPress.Add(this, [this, fn](GameObject* go, bool pressed) { (this->*fn)(go, pressed); });
  };
  press(accflagBtn, &UIController::pressacc);
  press(decflagBtn, &UIController::pressdec);
  press(machinegunbtn, &UIController::machineBtn);
  press(missilebtn, &UIController::missileBtn);
  press(singlemissilebtn, &UIController::singleMissileBtn);
  press(youdaodanbtn, &UIController::youdaodanBtn);
  if (pausebtn) pausebtn->onClick.Add(this, [this](GameObject* go) { pausegame(go); });
  if (setbtn) setbtn->onClick.Add(this, [this](GameObject* go) { settingBtn(go); });
  setcontrollUI();
}

void UIController::Update() {
  if (ishaveAim) GunLockStep();
  if (!have_fightinfo) return;
  showfightinfo_time += engine::Time::deltaTime;
  // Ten seconds without a new message empty the panel; show_fight_info restarts the clock with
  // each line, so the lines leave together. fightlinenum returns to 0 with the list it counts.
  if (showfightinfo_time > 10.0f) {
    if (fight_info) fight_info->text.clear();
    str_list.clear();
    fightlinenum = 0;
    have_fightinfo = false;
  }
}

// ---- Unit markers ----

void UIController::ai_frameshow(Vector3 framepos, int num, bool istrue, AI_TYPE typeai) {
  engine::Sprite* frame = At(frameflags, num);
  if (!frame) return;
  Show(frame, istrue);
  if (IsZero(framepos)) {
    Park(frame->transform());
    return;
  }
  SetSprite(frame, typeai == AI_TYPE::aiboss ? "DT_A_suoDing_Boss" : "DT_A_suoDing_01");
  frame->transform()->SetLocalPosition(ToHUD(framepos));
}

namespace {

void PlaceBar(engine::Sprite* bar, Vector3 pos, bool istrue, const Vector3& park) {
  if (!bar) return;
  Show(bar, istrue);
  bar->transform()->SetLocalPosition(IsZero(pos) ? park : UIController::ToHUD(pos, 22.0f));
}

void Fill(engine::Sprite* bar, int curhp, int maxhp) {
  // Cast before dividing, because integer division would give 0 for anything below full health: 30
  // of 120 fills 0.25.
  if (bar) bar->fillAmount = maxhp != 0 ? static_cast<float>(curhp) / static_cast<float>(maxhp) : 0.0f;
}

// Call-sign labels change their active state only when it differs, and keep their first text.
void PlaceName(engine::Label* label, Vector3 pos, bool istrue, const Vector3& park, const char* color,
               const std::string& name) {
  if (!label) return;
  Show(label, istrue);
  if (IsZero(pos)) {
    label->transform()->SetLocalPosition(park);
    return;
  }
  if (label->text.empty()) label->text = std::string(color) + name + "[-]";
  label->transform()->SetLocalPosition(UIController::ToHUD(pos, 35.0f));
}

void PlaceArrow(engine::Sprite* arrow, Vector3 pos, bool istrue, float scale, AI_TYPE typeai,
                const Vector3& park) {
  if (!arrow) return;
  Show(arrow, istrue);
  if (IsZero(pos)) {
    arrow->transform()->SetLocalPosition(park);
    return;
  }
  SetSprite(arrow, typeai == AI_TYPE::aiplane ? "DT_A_jiantou_01" : "DT_A_jiantou_02");
  // The position goes first because PointOutwards reads it back to find the angle.
  arrow->transform()->SetLocalPosition(UIController::ToHUD(pos));
  PointOutwards(arrow->transform(), scale);
}

const std::string& CallSign(const std::array<std::string, 20>& names, int num) {
  // The names repeat every 20 units, so 23 takes entry 3. Adding 20 keeps negative numbers in
  // range: -3 % 20 is -3 in C++, which becomes 17.
  return names[static_cast<size_t>(((num % 20) + 20) % 20)];
}

}  // namespace

void UIController::ai_showHP(Vector3 hppos, int num, bool istrue) {
  PlaceBar(At(hplist, num), hppos, istrue, disappearPos);
}

void UIController::fri_showHP(Vector3 hppos, int num, bool istrue) {
  PlaceBar(At(fri_hplist, num), hppos, istrue, disappearPos);
}

void UIController::changeHP(int num, int curhp, int maxhp) {
  Fill(At(hplist, num), curhp, maxhp);
}

void UIController::fri_changeHP(int num, int curhp, int maxhp) {
  Fill(At(fri_hplist, num), curhp, maxhp);
}

void UIController::ai_nameshow(Vector3 namepos, int num, bool istrue) {
  PlaceName(At(aiplanenames, num), namepos, istrue, disappearPos, "[FF0000]",
            CallSign(GlobalInf::ai_names, num));
}

void UIController::fri_nameshow(Vector3 namepos, int num, bool istrue) {
  PlaceName(At(friplanenames, num), namepos, istrue, disappearPos, "[0000FF]",
            CallSign(GlobalInf::fri_names, num));
}

void UIController::ai_dirshow(Vector3 dirpos, int num, bool istrue, float scale, AI_TYPE typeai) {
  PlaceArrow(At(dirflags, num), dirpos, istrue, scale, typeai, disappearPos);
}

void UIController::fri_dirshow(Vector3 dirpos, int num, bool istrue, float scale, AI_TYPE typeai) {
  PlaceArrow(At(fri_dirflags, num), dirpos, istrue, scale, typeai, disappearPos);
}

void UIController::Des_flagshow(Vector3 despos, bool istrue, float scale) {
  if (!Desflag) return;
  Show(Desflag.get(), istrue);
  Transform* t = Desflag->transform();
  if (IsZero(despos)) {
    Park(t);
    return;
  }
  t->SetLocalPosition(ToHUD(despos));
  t->SetLocalScale(Vector3(scale, scale, scale));
}

void UIController::Des_dirshow(Vector3 despos, bool istrue, float scale) {
  if (!Desdirflag) return;
  Show(Desdirflag.get(), istrue);
  if (IsZero(despos)) {
    Park(Desdirflag->transform());
    return;
  }
  Desdirflag->transform()->SetLocalPosition(ToHUD(despos));
  PointOutwards(Desdirflag->transform(), scale);
}

// ---- Aim and locks ----

void UIController::SetPlayerAim(Vector3 aimpos, bool istrue) {
  if (!playerAimFlag) return;
  Show(playerAimFlag.get(), istrue);
  if (istrue) {
    playerAimFlag->transform()->SetLocalPosition(ToHUD(aimpos));
  } else {
    Park(playerAimFlag->transform());
  }
}

void UIController::appearPlayeraim() {
  if (playerAimFlag) playerAimFlag->enabled = true;
}

void UIController::disPlayeraim() {
  if (playerAimFlag) playerAimFlag->enabled = false;
}

// Sets the enemy aim target and drops any gun lock held so far. GunLockStep takes the lock again
// on a later Update if the markers are close enough; with istrue false that step no longer runs,
// so the lock has to be dropped here.
void UIController::setAIaim(Vector3 aiaimpos, bool istrue, AI_TYPE typeai) {
  ishaveAim = istrue;
  curai_isplane = istrue && typeai == AI_TYPE::aiplane;
  if (aiAimFlag) {
    Show(aiAimFlag.get(), curai_isplane);
    if (istrue) {
      // The marker is shown for planes alone but placed for every target, because GunLockStep
      // measures the distance to it.
      aiAimFlag->transform()->SetLocalPosition(ToHUD(aiaimpos));
    } else {
      Park(aiAimFlag->transform());
    }
  }
  if (playerAimFlag && playerAimFlag->color != kGreen) {
    playerAimFlag->color = kGreen;
    if (plane_smothfollow::instance) plane_smothfollow::instance->curAI = nullptr;
  }
}

void UIController::GunLockStep() {
  if (!playerAimFlag || !aiAimFlag) return;
  // Planes lock from a wider circle: at 40 HUD units from the aim marker a plane is locked, while
  // another target has to come under 30.
  aimcheck_dis = curai_isplane ? 45.0f : 30.0f;
  const bool locked = HudDistance(playerAimFlag.get(), aiAimFlag.get()) < aimcheck_dis;
  const Color& want = locked ? kRed : kGreen;
  // The marker's colour doubles as the lock state, so curAI is written only when the lock is
  // gained or lost.
  if (playerAimFlag->color == want) return;
  playerAimFlag->color = want;
  if (plane_smothfollow::instance) plane_smothfollow::instance->curAI = locked ? AimedUnit() : nullptr;
}

// Runs the single-missile lock for one unit. While it holds, the yellow frame replaces the unit's
// plain frame and missileCurAi is the aimed unit; out of reach or out of missiles it is null. The
// target comes from AIPool's curaimAI and not from num, so num has to be the unit being aimed at.
void UIController::missileframe_yellow(Vector3 framepos, int num, bool istrue) {
  if (!frameflag_yellow) return;
  plane_smothfollow* fighter = plane_smothfollow::instance;
  auto lose = [&] {
    Park(frameflag_yellow->transform());
    if (fighter) fighter->missileCurAi = nullptr;
    playanima_yes = false;
  };
  if (!istrue) {
    Show(frameflag_yellow.get(), false);
    lose();
    if (missile_yellow_flag) missile_yellow_flag->enabled = false;
    return;
  }
  engine::Sprite* frame = At(frameflags, num);
  if (!frame) return;
  const bool near =
      playerAimFlag && HudDistance(frame, playerAimFlag.get()) < 150.0f * GlobalInf::ratioReltoUI;
  if (ishavesingle && near) {
    frameflag_yellow->transform()->SetLocalPosition(ToHUD(framepos));
    Show(frameflag_yellow.get(), true);
    frame->enabled = false;
    // playanima_yes starts the animation once per lock instead of every frame; losing the lock
    // clears it.
    if (!playanima_yes) {
      playanima_yes = true;
      if (yellow_frameAnima) yellow_frameAnima->Play(true);
    }
    const bool left = weaponUIcon && weaponUIcon->cur_singlemissile > 0;
    SetColor(frameflag_yellow.get(), left ? yellowcolor : kWhite);
    if (missile_yellow_flag) missile_yellow_flag->enabled = left;
    if (fighter) fighter->missileCurAi = left ? AimedUnit() : nullptr;
    return;
  }
  Show(frameflag_yellow.get(), false);
  if (missile_yellow_flag) missile_yellow_flag->enabled = false;
  engine::Sprite* red = At(frameflags_red, num);
  // The plain frame comes back only if the red lock is not on, so the unit does not wear both.
  if (!frame->enabled && !(red && red->enabled)) frame->enabled = true;
  lose();
}

// Runs the multi-missile lock for unit num and reports whether it holds. The result is true for a
// white frame too, which means locked but with no missile to spare: with 4 missiles left and 3
// units in curAIList the frame is red, with 4 units it is white.
bool UIController::missilelockai_red(int num, bool istrue) {
  engine::Sprite* frame = At(frameflags, num);
  engine::Sprite* red = At(frameflags_red, num);
  if (!frame || !red) return false;
  if (istrue && ishavemultiple && frame->gameObject()->activeSelf() && playerAimFlag &&
      HudDistance(frame, playerAimFlag.get()) < 150.0f * GlobalInf::ratioReltoUI) {
    if (!red->enabled) {
      red->enabled = true;
      if (engine::PlayTween* pop = At(frameflagsAnima, num)) pop->Play(true);
    }
    const size_t counted = plane_smothfollow::instance ? plane_smothfollow::instance->curAIList.size() : 0;
    const int left = weaponUIcon ? weaponUIcon->cur_missile : 0;
    SetColor(red, static_cast<int>(counted) < left ? kRed : kWhite);
    frame->enabled = false;
    return true;
  }
  red->enabled = false;
  const bool yellowShown = frameflag_yellow && frameflag_yellow->gameObject()->activeSelf();
  if (!frame->enabled && !yellowShown) frame->enabled = true;
  return false;
}

void UIController::setred_flag_showbtn(bool state) {
  if (missile_red_flag) missile_red_flag->enabled = state;
}

// Switches the lock warning on or off. The alpha of youdaodan_flag is more than looks:
// youdaodanBtn accepts a press only at 1.0, so the two values must change together.
void UIController::planeisaim(bool istrue) {
  if (missilelockwi) missilelockwi->SetAlpha(istrue ? 1.0f : 0.0f);
  Sound(AudioType::warning, istrue);
  const bool decoys = weaponUIcon && weaponUIcon->cur_youdaodan != 0;
  if (youdaodan_flag) youdaodan_flag->SetAlpha(istrue && decoys ? 1.0f : 0.3f);
}

void UIController::missilelock_appear() {
  if (missilelockwi) missilelockwi->SetAlpha(1.0f);
}

void UIController::missilelock_disappear() {
  if (missilelockwi) missilelockwi->SetAlpha(0.0f);
}

// ---- Instruments and messages ----

void UIController::showspeedandheight(int speed, int height) {
  if (speedlabel) speedlabel->text = std::to_string(speed) + "kph";
  if (speedtick) speedtick->scrollmove(static_cast<float>(speed));
  // The height warning is armed only once the plane has been above 200, so the first climb from
  // the ground raises no alarm.
  if (!showheightwarning) {
    if (height > 200) showheightwarning = true;
  } else {
    WarningLook(height < 200);
  }
  // The label shows twice the height that the warning tests: at 150 it reads 300m with the warning
  // on, once armed. Negative heights show as 0.
  const int shown = std::max(2 * height, 0);
  if (heightlabel) heightlabel->text = std::to_string(shown) + "m";
  if (heighttick) heighttick->scrollmove(static_cast<float>(shown));
}

void UIController::WarningLook(bool warning) {
  // Acting on a change alone keeps the sound and the animation from restarting on every call.
  if (warning == iswarning) return;
  iswarning = warning;
  if (heightsp) SetSprite(heightsp.get(), warning ? "CZ_A_BiaoShi_2" : "CZ_A_BiaoShi_1");
  if (heightlabel) heightlabel->color = warning ? kRed : kWhite;
  if (warning) {
    if (heightanima) heightanima->PlayForward();
  } else {
    if (heightanima) heightanima->enabled = false;
    // The animation may have been stopped with the icon partly faded, so full opacity is put back
    // by hand.
    if (heightsp) heightsp->SetAlpha(1.0f);
  }
  Sound(AudioType::warning, warning);
}

void UIController::show_time(float time) {
  if (!timeobj) return;
  if (time > 0.0f) {
    if (!timeobj->activeSelf()) timeobj->SetActive(true);
    if (timelabel) timelabel->text = MyMath::TimeSet(time);
  } else {
    timeobj->SetActive(false);
  }
}

void UIController::show_hitinfo(const std::string& str) {
  if (hitinfo_label) hitinfo_label->text = str;
}

void UIController::hitinfo_appear() {
  // A hide still waiting from an earlier hit is cancelled, or it would take the new message away
  // too soon.
  CancelInvoke("hitdis");
  if (hitinfo_anim) hitinfo_anim->PlayForward();
}

void UIController::hitinfo_disappear() {
  Invoke("hitdis", 1.0f, [this] { hitdis(); });
}

void UIController::hitdis() {
  if (hitinfo_anim) hitinfo_anim->PlayReverse();
}

void UIController::show_hitinfo_down(const std::string& str) {
  if (hitinfo_label_down) hitinfo_label_down->text = str;
}

void UIController::show_fight_info(const std::string& str) {
  // Keeps three lines. fightlinenum counts the messages since the last clearing, so a fourth one,
  // arriving with the count at 3, first drops the oldest: A, B, C, D leaves B, C, D.
  if (fightlinenum > 2 && !str_list.empty()) str_list.erase(str_list.begin());
  str_list.push_back(str);
  std::string text;
  for (const std::string& line : str_list) {
    if (!text.empty()) text += "\n";
    text += line;
  }
  if (fight_info) fight_info->text = text;
  have_fightinfo = true;
  showfightinfo_time = 0.0f;
  ++fightlinenum;
}

void UIController::change_playerHP(int curhp, int maxhp, bool is_bullet) {
  if (player_hp) {
    float value = maxhp != 0 ? static_cast<float>(curhp) / static_cast<float>(maxhp) : 0.0f;
    // A small remainder stays visible: 5 of 1000 is 0.005 and is raised to 0.006. At zero or below
    // the bar is empty and playerhp_for is switched off, until a later value of 0.006 or more
    // switches it on again.
    if (value < 0.006f) {
      if (value > 0.0f) {
        value = 0.006f;
      } else {
        value = 0.0f;
        if (playerhp_for) playerhp_for->enabled = false;
      }
    } else if (playerhp_for && !playerhp_for->enabled) {
      playerhp_for->enabled = true;
    }
    player_hp->SetValue(value);
  }
  if (shakeui) shakeui->showshake();
  if (is_bullet) show_holes();
}

void UIController::showbulletnum(int guntype) {
  if (weaponUIcon) weaponUIcon->showweaponnum(guntype, -1);
}

// Each hole widget is used once: holesnum moves on after each hit, and no more holes appear when
// the list is used up.
void UIController::show_holes() {
  if (holesnum < 0 || static_cast<size_t>(holesnum) >= holes.size()) return;
  UIhole* hole = holes[static_cast<size_t>(holesnum)].get();
  if (!hole) return;
  // The integers are steps: x runs from -320 to 320 by 80, y from -270 to 270 by 90, the scale
  // from 0.5 to 1.0 by 0.1 and the turn from 0 to 360 degrees by 36.
  const int a = engine::Random::RangeInclusive(-4, 4);
  const int b = engine::Random::RangeInclusive(-3, 3);
  const int c = engine::Random::RangeInclusive(5, 10);
  const int d = engine::Random::RangeInclusive(0, 10);
  Transform* t = hole->transform();
  t->SetLocalPosition(Vector3(80.0f * static_cast<float>(a), 90.0f * static_cast<float>(b), 0.0f));
  scalerate = static_cast<float>(c) / 10.0f;
  t->SetLocalScale(Vector3(scalerate, scalerate, scalerate));
  t->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 36.0f * static_cast<float>(d)));
  hole->showhole();
  ++holesnum;
}

// ---- Buttons and controls ----

void UIController::setcontrollUI() {
  const bool stick = GlobalInf::PlaneCtrlType == PLANECTRLTYPE::BUTTON;
  if (joystickwi) joystickwi->SetAlpha(stick ? 0.3f : 0.0f);
  if (!speedanchor) return;
  speedanchor->relativeOffset = stick ? engine::Vector2(0.2f, -0.35f) : engine::Vector2(-0.35f, -0.35f);
  speedanchor->enabled = true;
}

void UIController::pausegame(GameObject* btn) {
  if (btn) Sound(AudioType::UI_BTN, true);
  // Time stops before the screen is looked up, so the game pauses even without a GameUIController.
  engine::Time::timeScale = 0.0f;
  GameUIController* ui = GameUIController::instance;
  if (!ui) return;
  if (GlobalInf::gamemode == TASKMODE::level) {
    ui->enable_pauseui_level();
    return;
  }
  // 6 to 9 are the TaskID values of the challenges: survival, team death match, defend the base
  // and free for all.
  switch (GlobalInf::chanllengeid) {
    case 6:
      ui->enable_pause_sur();
      break;
    case 7:
      ui->enable_pause_tdm();
      break;
    case 8:
      ui->enable_pause_dtb();
      break;
    case 9:
      ui->enable_pause_ffa();
      break;
    default:
      break;
  }
}

void UIController::settingBtn(GameObject*) {
  engine::Time::timeScale = 0.0f;
  Sound(AudioType::UI_BTN, true);
  if (GameUIController::instance) GameUIController::instance->enable_optionui();
}

// Press and release both come here. The fire flag needs ammunition at the moment of the press,
// while the two weaponUIcon flags follow the button even with none left.
void UIController::machineBtn(GameObject*, bool ispress) {
  if (weaponUIcon) weaponUIcon->recgun = weaponUIcon->regunflag = ispress;
  if (plane_smothfollow* f = plane_smothfollow::instance)
    f->machinegunFlag = ispress && weaponUIcon && weaponUIcon->cur_gun > 0;
}

void UIController::missileBtn(GameObject*, bool ispress) {
  if (weaponUIcon) weaponUIcon->recmissile = weaponUIcon->remissileflag = ispress;
  if (plane_smothfollow* f = plane_smothfollow::instance)
    f->guidedmissileFlag = ispress && weaponUIcon && weaponUIcon->cur_missile > 0;
}

void UIController::singleMissileBtn(GameObject*, bool ispress) {
  if (weaponUIcon) weaponUIcon->recsinglemissile = weaponUIcon->recsinglemissileflag = ispress;
  if (plane_smothfollow* f = plane_smothfollow::instance)
    f->singlemissileFlag = ispress && weaponUIcon && weaponUIcon->cur_singlemissile > 0;
}

void UIController::youdaodanBtn(GameObject*, bool ispress) {
  if (!ispress || !youdaodan_flag || youdaodan_flag->alpha() != 1.0f) return;
  if (!weaponUIcon || weaponUIcon->cur_youdaodan <= 0) return;
  if (plane_smothfollow* f = plane_smothfollow::instance) f->youdaodanfire();
  // Ends the warning and dims the flag to 0.3, so another press does nothing until
  // planeisaim(true) lights it again.
  planeisaim(false);
}

// The movement controller and the fighter each keep a flag of their own, so a press and its
// release have to reach both.
void UIController::pressacc(GameObject*, bool ispress) {
  if (PlaneMoveController::instance) PlaneMoveController::instance->accflagstate = ispress;
  if (plane_smothfollow::instance) plane_smothfollow::instance->accflag = ispress;
  if (speedwi) speedwi->SetAlpha(ispress ? 1.0f : 0.3f);
}

void UIController::pressdec(GameObject*, bool ispress) {
  if (PlaneMoveController::instance) PlaneMoveController::instance->decflagstate = ispress;
  if (plane_smothfollow::instance) plane_smothfollow::instance->decflag = ispress;
  if (speedwi) speedwi->SetAlpha(ispress ? 1.0f : 0.3f);
}

// Rebuilds the per-unit lists from the children of the scene's parents. Child order becomes the
// index num of the marker calls, and clearing first keeps a second call from doubling the entries.
void UIController::init_list() {
  dirflags.clear();
  hplist.clear();
  fri_hplist.clear();
  fri_dirflags.clear();
  holes.clear();
  frameflags.clear();
  frameflags_red.clear();
  frameflagsAnima.clear();
  aiplanenames.clear();
  friplanenames.clear();
  auto children = [](const engine::Ref<Transform>& parent, auto&& each) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) each(parent->GetChild(i));
  };
  auto into = [&]<class T>(const engine::Ref<Transform>& parent, std::vector<engine::Ref<T>>& list) {
    children(parent, [&](Transform* c) { list.emplace_back(c->gameObject()->template GetComponent<T>()); });
  };
  into(dirflag_parent, dirflags);
  into(hp_parent, hplist);
  into(hpfri_parent, fri_hplist);
  into(dirflagfri_parent, fri_dirflags);
  into(holeparent, holes);
  children(lockframe_parent, [&](Transform* c) {
    if (c->gameObject()->name != "bodyframe") return;
    frameflags.emplace_back(c->gameObject()->GetComponent<engine::Sprite>());
    // frameflags_red is read with the same index as frameflags, so the two line up only if each
    // bodyframe has exactly one child.
    for (int i = 0; i < c->childCount(); ++i) {
      GameObject* red = c->GetChild(i)->gameObject();
      frameflags_red.emplace_back(red->GetComponent<engine::Sprite>());
      frameflagsAnima.emplace_back(red->GetComponent<engine::PlayTween>());
    }
  });
  // Enemy and friendly labels share one parent. Those called "name" go to the enemy list and the
  // rest to the friendly one, and each list counts its own from 0.
  children(ai_name_parent, [&](Transform* c) {
    auto* label = c->gameObject()->GetComponent<engine::Label>();
    (c->gameObject()->name == "name" ? aiplanenames : friplanenames).emplace_back(label);
  });
}
