/*
 * Draws the two looks of a reward row and pays out its reward. BuildWidgets() fills the widget
 * fields; after that a derived row calls ShowOpen() or ShowFinished() on a redraw, and these swap
 * two groups lying in the same place by their alpha. PayReward() credits the amount and starts the
 * effect and sound, but does not redraw the row. The drawing methods test each widget before use,
 * so a row may lack some of them.
 */
#include "menus/RewardRow.h"

#include <algorithm>
#include <string>

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "foundation/AudioController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/MenuUIController.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void RewardRow::Sound(int type) {
  if (AudioController::instance) AudioController::instance->play(static_cast<AudioType>(type), 0.0f);
}

void RewardRow::ShowFinished(int goal) {
  if (scrollsp) scrollsp->fillAmount = 1.0f;
  // Takes no progress, so a count past the goal is not shown: a goal of 10 reads 10/10.
  if (scrolllabel) scrolllabel->text = std::to_string(goal) + "/" + std::to_string(goal);
  if (finishwi) finishwi->SetAlpha(1.0f);
  // isclick is only read here; the code that sets it must also clear it, or the tween replays on
  // the next redraw.
  if (isclick && completeanima) {
    completeanima->ResetToBeginning();
    completeanima->PlayForward();
  }
  if (notfinishwi) notfinishwi->SetAlpha(0.0f);
  if (finishsp) finishsp->SetActive(false);
}

bool RewardRow::ShowOpen(int progress, int goal, int rewardtype, int rewardnum) {
  // Progress 15 of 10 gives 1.5, clamped to a full bar, while the label still reads 15/10. A goal
  // of 0 or less skips the division and fills the bar.
  if (scrollsp)
    scrollsp->fillAmount = goal > 0 ? std::clamp(static_cast<float>(progress) / goal, 0.0f, 1.0f) : 1.0f;
  if (scrolllabel) scrolllabel->text = std::to_string(progress) + "/" + std::to_string(goal);
  if (finishwi) finishwi->SetAlpha(0.0f);
  if (notfinishwi) notfinishwi->SetAlpha(1.0f);
  if (rewardflag) rewardflag->spriteName = rewardtype == 1 ? "CZ_jinBi_02" : "GY_zuanShi_01";
  if (rewardlabel) rewardlabel->text = std::to_string(rewardnum);
  const bool claimable = progress >= goal;
  // Only the sprite changes; the button's listener stays in place when nothing can be claimed.
  if (claimsp) claimsp->spriteName = claimable ? "JS_anNiu" : "JS_anNiuHui";
  if (finishsp) finishsp->SetActive(claimable);
  // Raised but not lowered here, so the row's owner has to reset it.
  if (claimable) isfinish = true;
  return claimable;
}

void RewardRow::PayReward(int rewardtype, int rewardnum) {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  MenuUIController* hub = MenuUIController::instance;
  const Vector3 from = rewardflag ? rewardflag->transform()->position() : Vector3::zero();
  if (rewardtype == 1) {
    if (prefs) prefs->AddMoney(rewardnum, true);
    // The effect's number runs opposite to the reward type: coins are type 1 but effect 0,
    // diamonds type 0 but effect 1.
    if (hub) hub->enable_effectui(from, 0);
    Sound(static_cast<int>(AudioType::UI_getmoney));
  } else if (rewardtype == 0) {
    if (prefs) prefs->AddDiamod(rewardnum, true);
    if (hub) hub->enable_effectui(from, 1);
    Sound(static_cast<int>(AudioType::UI_getdiamond));
  }
}

void RewardRow::BuildWidgets(RewardRow* item, engine::Transform* row, float textx) {
  const Color gold(1.0f, 0.85f, 0.3f, 1.0f);
  // Makes the text end at x = 80 whatever textx is, 10 short of the reward part's left edge at 90.
  // For textx = -250 the width is 330 and the centre -85.
  const float textw = 330.0f - (textx + 250.0f);
  engine::Label* info =
      ResultLayout::Text("infolabel", row, Vector3(textx + textw * 0.5f, 15.0f, 0.0f), textw, 17.0f);
  info->alignment = engine::TextAlignment::Left;
  item->infolabel = info;
  // Half of the 260 width, so the bar starts at textx like the text above it.
  const float barx = textx + 130.0f;
  ResultLayout::Picture("scrollbg", row, "bar_bg", Vector3(barx, -15.0f, 0.0f), 260.0f, 18.0f);
  item->scrollsp =
      ResultLayout::Picture("scrollsp", row, "bar_fill", Vector3(barx, -15.0f, 0.0f), 260.0f, 18.0f);
  item->scrolllabel = ResultLayout::Text("scrolllabel", row, Vector3(barx, -15.0f, 0.0f), 260.0f, 14.0f);

  engine::Widget* open = ResultLayout::Group("notfinishwi", row, Vector3(190.0f, 0.0f, 0.0f), 200.0f, 70.0f);
  item->notfinishwi = open;
  item->rewardflag = ResultLayout::Picture("rewardflag", open->transform(), "CZ_jinBi_02",
                                           Vector3(-72.0f, 0.0f, 0.0f), 30.0f, 30.0f);
  engine::Label* amount = ResultLayout::Text("rewardlabel", open->transform(), Vector3(-26.0f, 0.0f, 0.0f),
                                             60.0f, 18.0f, "", gold);
  amount->alignment = engine::TextAlignment::Left;
  item->rewardlabel = amount;
  engine::EventListener* claim = ResultLayout::Button(
      "claimbtn", open->transform(), Vector3(50.0f, 0.0f, 0.0f), 96.0f, 40.0f, "Claim", "JS_anNiuHui");
  // No click handler is attached here; the row's owner sets one on this listener.
  item->claimbtn = claim;
  item->claimsp = claim->GetComponent<engine::Sprite>();
  item->finishsp = ResultLayout::Picture("finishsp", claim->transform(), "hint_dot",
                                         Vector3(44.0f, 16.0f, 0.0f), 16.0f, 16.0f)
                       ->gameObject();

  engine::Widget* done = ResultLayout::Group("finishwi", row, Vector3(190.0f, 0.0f, 0.0f), 200.0f, 70.0f);
  item->finishwi = done;
  ResultLayout::Picture("check", done->transform(), "check", Vector3(-50.0f, 0.0f, 0.0f), 30.0f, 30.0f);
  ResultLayout::Text("completed", done->transform(), Vector3(20.0f, 0.0f, 0.0f), 120.0f, 18.0f, "Completed",
                     gold);
  auto* pop = done->gameObject()->AddComponent<engine::TweenScale>();
  pop->from = Vector3(1.4f, 1.4f, 1.0f);
  pop->to = Vector3::one();
  pop->duration = 0.3f;
  // Off until ShowFinished() plays it after a claim.
  pop->enabled = false;
  item->completeanima = pop;
  done->SetAlpha(0.0f);
}
