#pragma once

#include "menus/Achi_item.h"
#include "menus/RewardList.h"

namespace engine {
class Transform;
}  // namespace engine

// The achievement tab: 18 rows.
class AchievementUI : public RewardList<Achi_item, 18> {
 public:
  static AchievementUI* Build(engine::Transform* parent);

 protected:
  void ReadGroup() override;
};
