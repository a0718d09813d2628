#pragma once

#include <array>
#include <string>

#include "foundation/RewardRecords.h"
#include "menus/RewardRow.h"

// One achievement row: three tiers with growing targets; claiming a reached tier pays it and
// moves the row to the next.
class Achi_item : public RewardRow {
 public:
  int achi_index = 0;
  // The tiers claimed.
  std::array<engine::Ref<engine::GameObject>, 3> stars;
  int starinfo = 0;
  int achiitemnum = 0;
  AchievementData curitemdata;

  void Start() override;
  // Draws achievement ind; true when a tier can be claimed.
  bool enable(int ind);
  void showinfo();
  // The row's text for tier numind; empty for an achievement without one.
  std::string GetDescinfo(int numind) const;
  static std::string Descinfo(int achievement, int target);
  void OnClickclaimBtn(engine::GameObject* clicked);

  static Achi_item* Build(engine::Transform* parent, int index, float y);
};
