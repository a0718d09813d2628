/*
 * Runs the result screen for both team modes, with dtb_ choosing the sort order, reward table,
 * event codes and achievement. Fill first calls init_ui_info, which gathers and sorts both sides,
 * writes the boards and decides iswin and ranknum. The rewards and achievements then depend on
 * those two values, so that order must stay. Layout creates the rows and labels beforehand.
 */
#include "battle/ResultUITeam.h"

#include <algorithm>
#include <string>

#include "CommonBase/Platform.h"
#include "battle/ResultBoard.h"
#include "battle/ResultLayout.h"
#include "battle/Scoreboard.h"
#include "battle/TasksController.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/FriendPool.h"
#include "combat/plane_smothfollow.h"
#include "foundation/DataController.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/GlobalInf.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void ResultUITeam::sortinfo() {
  Scoreboard::Sort(enemyfightinfo, dtb_);
  Scoreboard::Sort(frifightinfo, dtb_);
}

void ResultUITeam::init_ui_info() {
  enemyfightinfo = AIPool::instance ? AIPool::instance->GetFightInfo() : std::vector<planefightinfo>{};
  frifightinfo = FriendPool::instance ? FriendPool::instance->GetFightInfo() : std::vector<planefightinfo>{};
  // The player joins the friendly side before the sort, so the index found below is the place
  // within the team.
  if (plane_smothfollow::instance) frifightinfo.push_back(plane_smothfollow::instance->GetPlayerFightinfo());
  sortinfo();
  ResultBoard::Fill(infoLabelsAI, enemyfightinfo, GlobalInf::ai_names, dtb_, false);
  const int player = ResultBoard::Fill(infoLabelsFri, frifightinfo, GlobalInf::fri_names, dtb_, true);
  // Kept within 0 to 4 because Fill uses it as an index into the five result ratios; index 6
  // becomes 4.
  ranknum = std::clamp(player, 0, 4);
  const size_t shown = infoLabelsFri.size();
  // Both sides are scored with the same row count, taken from the friendly board, so neither gains
  // from a longer list.
  const int enemy = ResultBoard::Score(enemyfightinfo, shown, dtb_);
  const int friendly = ResultBoard::Score(frifightinfo, shown, dtb_);
  if (aiScore) aiScore->text = "Score:" + std::to_string(enemy);
  if (friScore) friScore->text = "Score:" + std::to_string(friendly);
  // A tie is a win unless the friendly side scored nothing: 3 to 3 wins, 0 to 0 loses.
  iswin = friendly != 0 && friendly >= enemy;
  if (falsename) falsename->enabled = !iswin;
  if (titlename) titlename->SetActive(iswin);
  Platform::zelkEvent_challenge(dtb_ ? 3 : 2, GlobalInf::chanllenge_mode, iswin ? 4 : 5);
  if (iswin) PlaySuccess();
}

void ResultUITeam::Fill() {
  init_ui_info();
  const DataController* store = DataController::instance;
  // Raised to at least 0 before the cast, since a negative mode would turn into a huge index. A
  // mode beyond the table leaves challdata unchanged.
  const size_t mode = static_cast<size_t>(std::max(GlobalInf::chanllenge_mode, 0));
  if (store && dtb_ && mode < store->dtbdata.size()) challdata = store->dtbdata[mode].challdata;
  if (store && !dtb_ && mode < store->tdmdata.size()) challdata = store->tdmdata[mode].challdata;
  const TasksController* runner = TasksController::instance;
  const float e = runner ? Elapsed(dtb_ ? runner->defendthebase : runner->teamdeathmatch) : 0.0f;
  const float ratio = store ? store->resultratio[static_cast<size_t>(ranknum)] : 1.0f;
  TimeEvent(dtb_ ? 3 : 2, e);
  // Time is passed as a share of 300 seconds: 90 seconds gives 0.3.
  rewardShow(ResultRewards::Team(dtb_, iswin, e / 300.0f, ratio, challdata), challdata.dropitem.dropid,
             challdata.dropitem.gailv);
  if (dtb_) {
    // saveAchi takes a plain function pointer, so the lambda cannot capture this and reaches iswin
    // through its argument. For the same reason each mode has its own lambda instead of one that
    // tests dtb_.
    saveAchi([](ResultUIChallenge& self) {
      if (static_cast<ResultUITeam&>(self).iswin) GamePlayerprefs::instance->additemachi(16, 1);
    });
  } else {
    saveAchi([](ResultUIChallenge&) {
      if (plane_smothfollow::instance && plane_smothfollow::instance->fightinfo)
        GamePlayerprefs::instance->additemachi(14, plane_smothfollow::instance->fightinfo->killnum_plane);
    });
  }
}

GameObject* ResultUITeam::MakeRoot(engine::Transform* uiroot, const char* name) {
  return ResultLayout::Root(name, uiroot, 20, 0.8f);
}

// BuildOn calls this after the component is attached, because it needs the game object and the
// dtb_ set by the constructor.
void ResultUITeam::Layout() {
  GameObject* root = gameObject();
  engine::Transform* t = root->transform();
  const Color gold(1.0f, 0.85f, 0.3f, 1.0f);
  // Both titles share one position; init_ui_info leaves just one of them visible.
  titlename = ResultLayout::Text("wintitle", t, Vector3(0.0f, 212.0f, 0.0f), 500.0f, 36.0f, "Victory", gold)
                  ->gameObject();
  falsename = ResultLayout::Text("losetitle", t, Vector3(0.0f, 212.0f, 0.0f), 500.0f, 36.0f, "Defeat",
                                 Color(0.95f, 0.35f, 0.28f, 1.0f));
  ResultLayout::Text("mode", t, Vector3(0.0f, 180.0f, 0.0f), 500.0f, 18.0f,
                     dtb_ ? "Defend the Base" : "Team Deathmatch");
  const float left = -200.0f;
  const float right = 200.0f;
  ResultLayout::Text("friends", t, Vector3(left - 60.0f, 152.0f, 0.0f), 200.0f, 18.0f, "Your team",
                     Color(0.5f, 0.8f, 1.0f, 1.0f));
  ResultLayout::Text("enemies", t, Vector3(right - 60.0f, 152.0f, 0.0f), 200.0f, 18.0f, "Enemy",
                     Color(1.0f, 0.5f, 0.45f, 1.0f));
  friScore = ResultLayout::Text("friscore", t, Vector3(left + 110.0f, 152.0f, 0.0f), 140.0f, 18.0f);
  aiScore = ResultLayout::Text("aiscore", t, Vector3(right + 110.0f, 152.0f, 0.0f), 140.0f, 18.0f);
  // Five rows a side, 27 apart, from y 124 down to 16. They are added from the top, so a row's
  // index matches its place on the board.
  for (int i = 0; i < 5; ++i) {
    const float y = 124.0f - static_cast<float>(i) * 27.0f;
    infoLabelsFri.push_back(ResultBoard::Row(t, left, y, dtb_));
    UIfightinfo enemy = ResultBoard::Row(t, right, y, dtb_);
    enemy.bg->spriteName = "JS_wenZiKuangB_TZ";
    enemy.bg->color = Color(1.0f, 0.75f, 0.75f, 1.0f);
    infoLabelsAI.push_back(enemy);
  }
  BuildCommon(root, -40.0f);
}
