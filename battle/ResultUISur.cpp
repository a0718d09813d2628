/*
 * Shows how far a survival run got and pays for it. The zero-based wave counter drives everything:
 * plus one it is the number shown and stored, and floored at 0 it picks the reward. Fill runs
 * initinfo first and then saves the achievements, while Build only creates the labels they write
 * to.
 */
#include "battle/ResultUISur.h"

#include <algorithm>
#include <string>

#include "CommonBase/Platform.h"
#include "battle/ResultLayout.h"
#include "battle/TasksController.h"
#include "foundation/DataController.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/GlobalInf.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void ResultUISur::initinfo() {
  // Without a controller the wave is -1, so the label reads 0 and the reward index is still
  // floored to 0.
  const int curwave = TasksController::instance ? TasksController::instance->curwave : -1;
  const int mode = GlobalInf::chanllenge_mode;
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  if (wavelabel) wavelabel->text = std::to_string(curwave + 1);
  // Read before setsurbestwave runs below, so the label shows the best from before this run.
  if (bestlabel && prefs) bestlabel->text = std::to_string(prefs->readsurbestwave(mode));
  finishwave = std::max(curwave, 0);
  // This needs curwave 4 or more, which the label shows as 5.
  if (finishwave > 3) PlaySuccess();
  const DataController* store = DataController::instance;
  if (store && mode >= 0 && mode < static_cast<int>(store->surdata.size()))
    cursurdata = store->surdata[static_cast<size_t>(mode)];
  const DropItem drop = ResultRewards::SurvivalDrop(cursurdata, finishwave);
  // The survival mode runs no match clock: its time is always under a minute.
  TimeEvent(1, 0.0f);
  rewardShow(ResultRewards::Survival(cursurdata, finishwave), drop.dropid, drop.gailv);
  if (prefs) prefs->setsurbestwave(mode, curwave + 1);
  Platform::zelkEvent_sur(curwave + 1);
}

void ResultUISur::Fill() {
  initinfo();
  // A plain function pointer cannot capture, so mode and wave are read again here. Modes 0 to 2
  // use ids 11 to 13: mode 1 with curwave 6 saves 7 under id 12.
  saveAchi([](ResultUIChallenge&) {
    const int mode = GlobalInf::chanllenge_mode;
    const int curwave = TasksController::instance ? TasksController::instance->curwave : -1;
    if (mode >= 0 && mode <= 2) GamePlayerprefs::instance->saveitemachi(11 + mode, curwave + 1);
  });
}

ResultUISur* ResultUISur::Build(engine::Transform* uiroot) {
  GameObject* root = ResultLayout::Root("ResultUISur", uiroot, 20, 0.8f);
  ResultUISur* ui = root->AddComponent<ResultUISur>();
  engine::Transform* t = root->transform();
  const Color gold(1.0f, 0.85f, 0.3f, 1.0f);
  ResultLayout::Text("title", t, Vector3(0.0f, 200.0f, 0.0f), 500.0f, 36.0f, "Survival", gold);
  ResultLayout::Text("wavecaption", t, Vector3(-90.0f, 120.0f, 0.0f), 200.0f, 22.0f, "Waves");
  ui->wavelabel = ResultLayout::Text("wave", t, Vector3(-90.0f, 80.0f, 0.0f), 200.0f, 40.0f, "0", gold);
  ResultLayout::Text("bestcaption", t, Vector3(90.0f, 120.0f, 0.0f), 200.0f, 22.0f, "Best");
  ui->bestlabel = ResultLayout::Text("best", t, Vector3(90.0f, 80.0f, 0.0f), 200.0f, 40.0f, "0");
  ui->BuildCommon(root, -20.0f);
  return ui;
}
