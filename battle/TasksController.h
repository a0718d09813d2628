#pragma once

#include <array>
#include <cstdint>

#include "battle/BaseTask.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/GlobalInf.h"
#include "foundation/LevelRecords.h"

class TakeoffTask;
class FightingTask;
class LandingTask;
class FlyToTask;
class SurvivalTask;
class HideTask;

// Mission step types and challenge ids.
enum class TaskID : int32_t {
  takeoff = 0,
  Peregon = 1,
  landing = 2,
  flyto = 3,
  survival = 4,
  hide = 5,
  chanllenge_survival = 6,
  teamdeathmatch = 7,
  defendthebase = 8,
  freeforall = 9,
};

// The battle's task runner: one start-up pass in the first frame, then, once loading is over,
// one running task per frame (a campaign level's three steps in turn, a challenge mode or the
// first-battle tutorial); the battle clock, step results and star checks; the end of the battle
// and its result screen.
class TasksController : public engine::Behaviour {
 public:
  static inline TasksController* instance = nullptr;

  TASKMODE taskmode = TASKMODE::level;
  int chanllengeid = 0;
  GameLevel curgamelevel;
  int curlevelnum = 0;
  std::array<int, 3> TaskIDList{};
  std::array<bool, 3> TaskIsSuccess{};
  std::array<LevelStar, 3> StarList{};
  int curtaskindex = 0;
  engine::Ref<BaseTask> CurTask;
  engine::Ref<FightingTask> fightingtask;
  engine::Ref<TakeoffTask> takeofftask;
  engine::Ref<LandingTask> landingtask;
  engine::Ref<FlyToTask> flytotask;
  engine::Ref<SurvivalTask> survivaltask;
  engine::Ref<HideTask> hidetask;
  // The tutorial and the four challenge modes, by their base.
  engine::Ref<BaseTask> guidetask;
  engine::Ref<BaseTask> survivalchanllenge;
  engine::Ref<BaseTask> teamdeathmatch;
  engine::Ref<BaseTask> defendthebase;
  engine::Ref<BaseTask> freeforall;
  bool is_gameover = false;
  bool hide_find = false;
  bool speed_rate_flag = false;
  float alltime = 0.0f;
  int curwave = -1;
  bool initobjflag = false;
  bool gamesucc = false;
  // The result screen was asked for.
  bool uigameoverflag = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void level_update();
  void chanllenge_update();
  void guide_update();
  void ChangeTask();
  void changechanllenge();
  void Creat_obj_res();
  void gameover(bool issucces);
  void gameover_relive();
  void UIgameover();
  std::array<bool, 3> check_star() const;
  bool onestar(const LevelStar& ls) const;
  int GetTasknum() const { return curtaskindex; }

 private:
  // Steps 1 to 4 of every end: the task ends, the flight stops, the battle is over, sounds stop.
  void EndBattle();
  // The end camera and the won end.
  void FinishBattle();
  // Adds the frame to the clock and runs the task; true when it finished.
  bool RunTask();
};
