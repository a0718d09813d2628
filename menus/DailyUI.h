#pragma once

#include "menus/RewardList.h"
#include "menus/daily_item.h"

namespace engine {
class Transform;
}  // namespace engine

// The daily task tab: 7 rows.
class DailyUI : public RewardList<daily_item, 7> {
 public:
  static DailyUI* Build(engine::Transform* parent);

 protected:
  void ReadGroup() override;
};
