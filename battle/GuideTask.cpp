/*
 * Runs the tutorial as a chain of five steps, polled once per update. MyUpdate picks the step by
 * curstep; Entry lets a step's opening run once, and EndStep moves on, so the next step begins on
 * the following update. Say and Unsay share disflag, false while a message is up, and the steps
 * also read it to tell waiting from done. The polling has to go on at time scale 0, since the
 * steps themselves notice the input that restarts the game.
 */
#include "battle/GuideTask.h"

#include "CommonBase/Platform.h"
#include "battle/ChallengeForces.h"
#include "battle/GameGuideUI.h"
#include "battle/GameUIController.h"
#include "battle/RespawnCountdown.h"
#include "battle/TaskPlayer.h"
#include "battle/UIController.h"
#include "combat/HealthController.h"
#include "combat/Joystick.h"
#include "combat/PlaneMoveController.h"
#include "combat/ai/AIController.h"
#include "combat/ai/AIPool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Time.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/GlobalInf.h"

namespace {

// Null without a controller or a guide; the steps then go on without the finger and the hint.
GameGuideUI* Guide() {
  return GameUIController::instance ? GameUIController::instance->gameguideui.get() : nullptr;
}

// The flight pivot's distance to p.
float PivotDistance(engine::Vector3 p) {
  const PlaneMoveController* pivot = PlaneMoveController::instance;
  // Without a pivot the distance is huge, so tests for "farther than" hold.
  return pivot ? engine::Vector3::Distance(pivot->transform()->position(), p) : 1e30f;
}

}  // namespace

void GuideTask::MyStart() {
  if (GameGuideUI* guide = Guide()) guide->stepstart();
  if (!instance) instance = this;
  maincam = engine::Camera::main();
  FinishState = false;
  isSuccess = false;
  stoptime = 0.0f;
  timebegin = true;
  one = two = three = four = false;
  // The enemy fighter exists before play.
  if (AIPool* enemy = AIPool::instance) {
    enemy->creat_plane_random(ChallengeForces::PlayerRig(), 1, 0);
    // Has to follow the creation, or the new fighter would miss it. step4 asks for the fighter
    // again when its turn comes.
    enemy->DisableAllAI();
  }
}

void GuideTask::pausegame() {
  engine::Time::timeScale = 0.0f;
}

void GuideTask::resumegame() {
  engine::Time::timeScale = 1.0f;
}

void GuideTask::Say(const char* text) {
  TaskPlayer::ShowMessage(text);
  disflag = false;
}

void GuideTask::Unsay() {
  // Makes repeated calls harmless: the steps call this from timers and again at their end, and the
  // message is hidden once.
  if (disflag) return;
  TaskPlayer::HideMessage();
  disflag = true;
}

bool GuideTask::Entry(int step) {
  if (showinfoflag[static_cast<size_t>(step)]) return false;
  showinfoflag[static_cast<size_t>(step)] = true;
  Platform::zelkEvent_guide_first_game(step);
  return true;
}

void GuideTask::EndStep(int step) {
  stepflag[static_cast<size_t>(step)] = true;
  curstep += 1;
}

void GuideTask::MyUpdate() {
  if (FinishState) return;
  // After the last EndStep curstep is 5, one past both arrays, so the range test must stand before
  // the index.
  if (curstep >= 0 && curstep < 5 && !stepflag[static_cast<size_t>(curstep)]) {
    switch (curstep) {
      case 0:
        step0();
        break;
      case 1:
        step1();
        break;
      case 2:
        step2();
        break;
      case 3:
        step3();
        break;
      default:
        step4();
        break;
    }
  }
  RespawnCountdown(resettime, respawnSeconds);
}

void GuideTask::step0() {
  if (Entry(0)) {
    Say("Welcome to Brontavel, Let's learn how to fly and fight!");
    stoptime = 0.0f;
    GlobalInf::flyrange_AI = 8000;
  }
  stoptime += engine::Time::deltaTime;
  // The welcome isn't hidden here; step1 replaces its text.
  if (stoptime > 3.0f) EndStep(0);
}

void GuideTask::step1() {
  GameGuideUI* guide = Guide();
  if (Entry(1)) {
    // The message already up takes the new text.
    if (UIController::instance)
      UIController::instance->show_hitinfo(
          "Let the plane takes off! Please [00ff00]press on[-] the accelerate button!");
    if (guide) guide->step1();
  }
  const PlaneMoveController* pivot = PlaneMoveController::instance;
  // Tested on each update, not just at the start: letting go of the button stops the time again,
  // so 140 is reached with the button held.
  if (!pivot || !pivot->accflagstate) {
    pausegame();
    return;
  }
  resumegame();
  if (pivot->speed >= 140.0f) {
    EndStep(1);
    if (guide) guide->disappear_finger();
  }
}

void GuideTask::step2() {
  GameGuideUI* guide = Guide();
  if (Entry(2)) {
    Say("Push joystick to take off.");
    if (guide) guide->step2();
    pausegame();
    stoptime = 0.0f;
  }
  // disflag serves as the waiting state: Say cleared it on entry, and Unsay sets it once the
  // stick's y is below -0.5, so this block isn't entered again.
  if (!disflag) {
    if (Joystick::joystickend.y >= -0.5f) return;
    resumegame();
    if (guide) {
      guide->disappear_finger();
      guide->disappear_dir();
    }
    Unsay();
  }
  // The wait returns above this line, so the 6 s start with the push of the stick.
  stoptime += engine::Time::deltaTime;
  if (stoptime > 6.0f) EndStep(2);
}

void GuideTask::step3() {
  if (Entry(3)) {
    Say("Now go to the target place. It's displayed on minimap.");
    if (GameGuideUI* guide = Guide()) guide->step3();
    stoptime = 0.0f;
    // Taken once. The target stays where it was set while the plane turns.
    if (plane_smothfollow::instance) despos = plane_smothfollow::instance->GetForwardpos();
    TaskPlayer::ShowAt(desobj.get(), despos);
  }
  stoptime += engine::Time::deltaTime;
  // The message goes after 4 s. Past 10 s, if the plane is still more than 2000 away, the timer
  // restarts and the text returns, so the reminder repeats about every 10 s.
  if (stoptime > 4.0f && !disflag) {
    Unsay();
  } else if (stoptime > 10.0f && PivotDistance(despos) > 2000.0f) {
    stoptime = 0.0f;
    Say("Now go to the target place. It's displayed on minimap.");
  }
  TaskPlayer::TaskFlag(despos, true);
  showUIflag(despos);
  if (TaskPlayer::BodyDistance(despos) < 100.0f) {
    // The marker, the map flag and the screen flag are taken down before EndStep, because this
    // step won't run again to do it.
    TaskPlayer::TaskFlag(despos, false);
    TaskPlayer::Hide(desobj.get());
    hideUIflag();
    Unsay();
    EndStep(3);
  }
}

void GuideTask::step4() {
  GameGuideUI* guide = Guide();
  UIController* hud = UIController::instance;
  plane_smothfollow* player = plane_smothfollow::instance;
  if (Entry(4)) {
    Say("Good job! now enemy is coming, Control the joystick to aim the enemy.");
    stoptime = 0.0f;
    step4_index = 0;
    if (hud) hud->ishavesingle = false;
    if (AIPool* enemy = AIPool::instance) {
      enemy->creat_plane_random(ChallengeForces::PlayerRig(), 1, 0);
      if (!enemy->AIList.empty()) curaiplane = enemy->AIList[0];
    }
  }
  stoptime += engine::Time::deltaTime;
  if (stoptime > 4.0f && !disflag) {
    Unsay();
  } else if (stoptime > 10.0f && PivotDistance(despos) > 3000.0f) {
    stoptime = 0.0f;
    Say("Control the joystick to aim the enemy, and fire!");
  }
  // step4_index runs 0 gun, 1 damage, 2 missile, 3 done. These are separate ifs, so one update can
  // pass through more than one. At 0 and 2 the time stops when a target is found and restarts when
  // the weapon fires.
  if (step4_index == 0 && player) {
    if (!showgunflag && player->curAI) {
      showgunflag = true;
      if (guide) guide->step4_gun();
      pausegame();
      stoptime = 0.0f;
      Say("click the machinegun button and fire!");
    }
    if (showgunflag && player->machinegunFlag) {
      resumegame();
      step4_index = 1;
      if (guide) guide->disappear_finger();
      Platform::zelkEvent_guide_first_game(5);
    }
  }
  const AIController* target = curaiplane.get();
  // The MaxHP test guards the division, and the casts keep the fraction: 60 of 100 is 0.6 and
  // waits, 40 of 100 is 0.4 and goes on to the missile.
  if (step4_index == 1 && target && target->health_con && target->health_con->MaxHP > 0 &&
      static_cast<float>(target->health_con->CurrentHP) / static_cast<float>(target->health_con->MaxHP) <
          0.5f) {
    step4_index = 2;
    if (hud) hud->ishavesingle = true;
  }
  if (step4_index == 2 && player) {
    if (!showmissileflag && player->missileCurAi) {
      showmissileflag = true;
      if (guide) guide->step4_missile();
      pausegame();
      stoptime = 0.0f;
      Say("click the missile button and fire!");
    }
    if (showmissileflag && player->singlemissileFlag) {
      resumegame();
      step4_index = 3;
      if (guide) guide->disappear_finger();
      Platform::zelkEvent_guide_first_game(6);
    }
  }
  // Ends the tutorial from any index: a fighter shot down by the gun alone counts too, and so does
  // a null target.
  if (!target || target->isdie) {
    Unsay();
    FinishState = true;
    isSuccess = true;
    EndStep(4);
    if (guide) guide->disable();
  }
}

// Clears the markers again because the task can end in the middle of step3. The tutorial is stored
// as run whether or not it was won.
void GuideTask::MyEnd() {
  BaseTask::MyEnd();
  if (instance == this) instance = nullptr;
  hideUIflag();
  TaskPlayer::Hide(desobj.get());
  if (GamePlayerprefs::instance) GamePlayerprefs::instance->setgamefirst();
}

void GuideTask::OnDestroy() {
  if (instance == this) instance = nullptr;
}
