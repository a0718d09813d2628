/*
 * Runs a battle as a small state machine: Update picks the tutorial, challenge or campaign path,
 * and each path starts a task when CurTask is empty and otherwise updates it until FinishState is
 * set. Start resolves the campaign level's step and star ids into TaskIDList and StarList, which
 * ChangeTask and onestar read later. Both ways of ending go through EndBattle, whose is_gameover
 * flag turns later end calls away, and UIgameover then opens the result screen once.
 */
#include "battle/TasksController.h"

#include "battle/FightingTask.h"
#include "battle/FlyToTask.h"
#include "battle/GameUIController.h"
#include "battle/HideTask.h"
#include "battle/LandingTask.h"
#include "battle/SurvivalTask.h"
#include "battle/TakeoffTask.h"
#include "combat/CamMove.h"
#include "combat/PlaneMoveController.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/FriendPool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/AudioController.h"
#include "foundation/DataController.h"

void TasksController::Awake() {
  if (!instance) instance = this;
  curlevelnum = GlobalInf::CurrentLevel;
  taskmode = GlobalInf::gamemode;
  chanllengeid = GlobalInf::chanllengeid;
  // Enemy-on-enemy damage belongs to free for all alone; a battle after one must not keep it.
  if (taskmode != TASKMODE::chanllenge || chanllengeid != static_cast<int>(TaskID::freeforall))
    GlobalInf::isInternalInjury = false;
}

void TasksController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void TasksController::Start() {
  initobjflag = false;
  const DataController* data = DataController::instance;
  const int level = GlobalInf::CurrentLevel;
  if (!data || level < 0 || level >= static_cast<int>(data->DataLevel.size())) {
    engine::Debug::LogError("TasksController: no campaign level " + std::to_string(level));
    return;
  }
  curgamelevel = data->DataLevel[level];
  for (size_t i = 0; i < 3; ++i) {
    // A level may list fewer than three steps or stars, and an id outside its table is skipped, so
    // the entry keeps its default value.
    if (i < curgamelevel.gamestepid.size()) {
      const int step = curgamelevel.gamestepid[i];
      if (step >= 0 && step < static_cast<int>(data->DataStep.size()))
        TaskIDList[i] = data->DataStep[step].steptype;
    }
    if (i < curgamelevel.starid.size()) {
      const int star = curgamelevel.starid[i];
      if (star >= 0 && star < static_cast<int>(data->DataLevelstar.size()))
        StarList[i] = data->DataLevelstar[star];
    }
  }
}

void TasksController::Update() {
  auto drive = [this] {
    // A scene without the tutorial's task plays the level itself.
    if (GlobalInf::gamefirst && guidetask) {
      guide_update();
    } else if (taskmode != TASKMODE::level) {
      chanllenge_update();
    } else {
      level_update();
    }
  };
  if (!is_gameover && GlobalInf::loading_over) {
    drive();
    return;
  }
  // While loading, a single pass goes through. With CurTask empty it only starts the first task
  // and, in a campaign level, creates the units; later frames wait here for loading_over.
  if (initobjflag) return;
  initobjflag = true;
  drive();
}

bool TasksController::RunTask() {
  // The clock counts only frames that run a task, so the pass that starts the first task adds
  // nothing. Star type 5 reads it.
  alltime += engine::Time::deltaTime;
  CurTask->MyUpdate();
  return CurTask && CurTask->FinishState;
}

void TasksController::level_update() {
  if (!CurTask) {
    ChangeTask();
    Creat_obj_res();
    return;
  }
  if (!RunTask()) return;
  // ChangeTask advances curtaskindex after starting a step, so the running step's slot is one
  // lower: during the second step the index is 2 and the result goes to slot 1. Store it before
  // ChangeTask replaces CurTask.
  TaskIsSuccess[static_cast<size_t>(curtaskindex - 1)] = CurTask->isSuccess;
  if (curtaskindex < 3) {
    ChangeTask();
  } else {
    // Getting through the third step ends the battle as won even if a step was not a success; that
    // shows only in TaskIsSuccess.
    FinishBattle();
  }
}

void TasksController::chanllenge_update() {
  if (!CurTask) {
    changechanllenge();
    return;
  }
  if (RunTask()) FinishBattle();
}

void TasksController::guide_update() {
  if (!CurTask) {
    if (!guidetask) return;
    CurTask = guidetask.get();
    CurTask->MyStart();
    return;
  }
  if (RunTask()) FinishBattle();
}

void TasksController::ChangeTask() {
  if (CurTask) CurTask->MyEnd();
  if (curtaskindex >= static_cast<int>(curgamelevel.gamestepid.size()) || curtaskindex >= 3) {
    engine::Debug::LogError("TasksController: the level has no step " + std::to_string(curtaskindex + 1));
    CurTask = nullptr;
    return;
  }
  BaseTask* next = nullptr;
  switch (static_cast<TaskID>(TaskIDList[static_cast<size_t>(curtaskindex)])) {
    case TaskID::takeoff:
      next = takeofftask.get();
      break;
    case TaskID::Peregon:
      next = fightingtask.get();
      break;
    case TaskID::landing:
      next = landingtask.get();
      break;
    case TaskID::flyto:
      next = flytotask.get();
      break;
    case TaskID::survival:
      next = survivaltask.get();
      break;
    case TaskID::hide:
      next = hidetask.get();
      break;
    default:
      break;
  }
  CurTask = next;
  if (!next) {
    engine::Debug::LogError("TasksController: no task for step type " +
                            std::to_string(TaskIDList[static_cast<size_t>(curtaskindex)]));
    return;
  }
  // stepid goes in before MyStart, so the task already knows which step record it plays while it
  // starts.
  next->stepid = curgamelevel.gamestepid[static_cast<size_t>(curtaskindex)];
  next->MyStart();
  curtaskindex += 1;
}

void TasksController::changechanllenge() {
  if (CurTask) CurTask->MyEnd();
  GlobalInf::isInternalInjury = false;
  BaseTask* next = nullptr;
  switch (static_cast<TaskID>(chanllengeid)) {
    case TaskID::chanllenge_survival:
      next = survivalchanllenge.get();
      break;
    case TaskID::teamdeathmatch:
      next = teamdeathmatch.get();
      break;
    case TaskID::defendthebase:
      next = defendthebase.get();
      break;
    case TaskID::freeforall:
      next = freeforall.get();
      GlobalInf::isInternalInjury = true;
      break;
    default:
      break;
  }
  CurTask = next;
  if (next) next->MyStart();
}

// Creates the units of all listed steps in one go and leaves both pools disabled, so they wait
// until something enables them. Step ids outside the table are skipped, and nothing is created
// unless the data and both pools exist.
void TasksController::Creat_obj_res() {
  const DataController* data = DataController::instance;
  AIPool* enemy = AIPool::instance;
  FriendPool* friends = FriendPool::instance;
  if (!data || !enemy || !friends) return;
  for (int id : curgamelevel.gamestepid) {
    if (id < 0 || id >= static_cast<int>(data->DataStep.size())) continue;
    const GameStep& step = data->DataStep[static_cast<size_t>(id)];
    for (const NPC_ID_num& group : step.enemy_id_num) enemy->creat_AI(group);
    for (const NPC_ID_num& group : step.fri_id_num) friends->creat_AI_Fri(group);
    enemy->DisableAllAI();
    friends->DisableAllFri();
  }
}

void TasksController::EndBattle() {
  if (CurTask) CurTask->MyEnd();
  if (PlaneMoveController::instance) PlaneMoveController::instance->isdied = true;
  is_gameover = true;
  GlobalInf::gameover = true;
  if (AudioController::instance) AudioController::instance->stopgamemusic();
}

void TasksController::FinishBattle() {
  plane_smothfollow* fighter = plane_smothfollow::instance;
  if (fighter && fighter->cam_move) fighter->cam_move->diedmove();
  gameover(true);
}

void TasksController::gameover(bool issucces) {
  // The first end wins: EndBattle sets is_gameover, so a later call cannot change gamesucc or
  // schedule another result screen.
  if (is_gameover) return;
  EndBattle();
  gamesucc = issucces;
  // The 3.5 s wait keeps the end of the flight on view before the result screen opens;
  // gameover_relive opens it at once.
  Invoke("UIgameover", 3.5f, [this] { UIgameover(); });
}

void TasksController::gameover_relive() {
  if (is_gameover) return;
  EndBattle();
  gamesucc = false;
  CancelInvoke("UIgameover");
  UIgameover();
}

void TasksController::UIgameover() {
  if (uigameoverflag) return;
  uigameoverflag = true;
  GameUIController* ui = GameUIController::instance;
  if (!ui) return;
  if (GlobalInf::gamemode == TASKMODE::level) {
    ui->enable_resultui_level(gamesucc);
    return;
  }
  // Only the level screen is told gamesucc; the challenge screens are opened without a win flag.
  switch (static_cast<TaskID>(GlobalInf::chanllengeid)) {
    case TaskID::chanllenge_survival:
      ui->enable_result_sur();
      break;
    case TaskID::teamdeathmatch:
      ui->enable_result_tdm();
      break;
    case TaskID::defendthebase:
      ui->enable_result_dtb();
      break;
    case TaskID::freeforall:
      ui->enable_result_ffa();
      break;
    default:
      break;
  }
}

std::array<bool, 3> TasksController::check_star() const {
  return {onestar(StarList[0]), onestar(StarList[1]), onestar(StarList[2])};
}

// Checks one star: type chooses the condition and sontype is its limit where one is needed. With
// type 2 and sontype 50 the fighter's health must be above 0.5, so exactly half fails; with type 5
// and sontype 120 a clock of 120 s still passes. Unknown types fail, as do types 2 to 4 when the
// instance they ask is null.
bool TasksController::onestar(const LevelStar& ls) const {
  switch (ls.type) {
    case 1:
      return TaskIsSuccess[2];
    case 2:
      return plane_smothfollow::instance &&
             plane_smothfollow::instance->GetHPpercent() > static_cast<float>(ls.sontype) / 100.0f;
    case 3:
      return AIPool::instance && AIPool::instance->check_list_num(ls.sontype);
    case 4:
      return FriendPool::instance && FriendPool::instance->check_list_num(ls.sontype);
    case 5:
      return alltime <= static_cast<float>(ls.sontype);
    case 6:
      return !hide_find;
    case 7:
      return speed_rate_flag;
    default:
      return false;
  }
}
