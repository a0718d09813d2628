#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/RewardRecords.h"

namespace engine {
class EventListener;
class GameObject;
class Label;
class Sprite;
class Transform;
class TweenScale;
}  // namespace engine

// One day of the login bonus: its reward, today's mark and the claimed mark.
class DailyBonusItem : public engine::Behaviour {
 public:
  int dailyindex = 0;
  engine::Ref<engine::EventListener> claimbtn;
  engine::Ref<engine::Label> titlename;
  engine::Ref<engine::Sprite> getrewardsp;
  engine::Ref<engine::Label> getnumlabel;
  // Today's mark: the day can be claimed.
  engine::Ref<engine::Sprite> selectsp;
  // The claimed mark and its tween.
  engine::Ref<engine::Sprite> yessp;
  engine::Ref<engine::TweenScale> yesanima;
  BonusData curbonusdata;
  int curday = -1;

  void Start() override;
  // Draws day `index` with its reward; `dayco` today's claimable day (-1 none), `alday` the day up
  // to which days show as claimed.
  void enable(int index, const BonusData& data, int dayco, int alday);
  void OnClickClaimBtn(engine::GameObject* btn);

  // The card of day index + 1 under parent at x, y; day 7 is twice as wide.
  static DailyBonusItem* Build(engine::Transform* parent, int index, float x, float y);

 private:
  bool IsPieces() const { return curbonusdata.type == 3 && curbonusdata.num == 4; }
};
