#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class EventListener;
class GameObject;
class Label;
class Sprite;
class Transform;
class TweenScale;
class Widget;
}  // namespace engine

// What an achievement row and a daily task row share: the text, the progress bar, the open part
// (reward and claim button) and the finished part, and paying a claimed reward.
class RewardRow : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> infolabel;
  // The progress fill and its text.
  engine::Ref<engine::Sprite> scrollsp;
  engine::Ref<engine::Label> scrolllabel;
  // Shown while a reward is open: its icon and amount and the claim button.
  engine::Ref<engine::Widget> notfinishwi;
  engine::Ref<engine::Sprite> rewardflag;
  engine::Ref<engine::Label> rewardlabel;
  engine::Ref<engine::Sprite> claimsp;
  // Shown once every reward of the row is claimed.
  engine::Ref<engine::Widget> finishwi;
  engine::Ref<engine::EventListener> claimbtn;
  // The claimable mark.
  engine::Ref<engine::GameObject> finishsp;
  // Played on the finished part when the row's last reward is claimed.
  engine::Ref<engine::TweenScale> completeanima;
  // A claim just happened.
  bool isclick = false;
  // Claimable.
  bool isfinish = false;

  // The row's widgets under row (its text from textx); the claim button calls onclaim.
  static void BuildWidgets(RewardRow* item, engine::Transform* row, float textx);

 protected:
  // The finished look: full bar, goal/goal, the finished part (with its tween after a claim).
  void ShowFinished(int goal);
  // The open look with progress toward goal and its reward; true when claimable.
  bool ShowOpen(int progress, int goal, int rewardtype, int rewardnum);
  // Pays a claimed reward (0 diamonds, 1 coins; other types nothing) with its fly-to and sound.
  void PayReward(int rewardtype, int rewardnum);
  static void Sound(int type);
};
