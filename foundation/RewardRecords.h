#pragma once

#include <array>
#include <cstdint>
#include <string>

// A piece: collecting enough of them unlocks a fighter or an item.
struct PieceData {
  int32_t id = 0;
  int32_t type = 0;  // 0 fighter, 1 armour, 2 machine gun, 3 long-range, 4 multiple-target, 5 lure
  int32_t templateid = 0;
  std::string description;
};

// A piece drop: piece index (-1 none) and chance in percent.
struct DropItem {
  int32_t dropid = 0;
  int32_t gailv = 0;
};

// One content row of the reward box.
struct BoxData {
  int32_t id = 0;
  int32_t minnum = 0;
  int32_t maxnum = 0;
  int32_t gailv = 0;
};

// One day of the login bonus.
struct BonusData {
  int32_t type = 0;
  int32_t num = 0;
};

struct DailyData {
  int32_t id = 0;
  std::string docstr;
  int32_t rewardtype = 0;
  int32_t rewardnum = 0;
};

struct AchievementData {
  int32_t id = 0;
  std::array<int32_t, 3> num{};
  std::array<int32_t, 3> rewardtype{};
  std::array<int32_t, 3> rewardnum{};
};
