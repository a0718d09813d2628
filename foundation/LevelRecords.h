#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "foundation/RewardRecords.h"

// A world position and its Euler angles in degrees.
struct PosRot {
  engine::Vector3 pos;
  engine::Vector3 rot;
};

// A spawn group of a step, or a placement group of a challenge map.
struct NPC_ID_num {
  int32_t ID = 0;
  int32_t num = 0;
  std::vector<PosRot> pos_rot;
};

// Battle view of a campaign level.
struct GameLevel {
  int32_t island = 0;
  PosRot start_pr;
  engine::Vector3 center;
  int32_t jidi1id = 0;
  int32_t jidi2id = 0;
  std::vector<int32_t> gamestepid;
  std::vector<int32_t> starid;
  int32_t energy = 0;
  int32_t success_exp = 0;
  int32_t success_gold = 0;
  std::vector<DropItem> dropitem;
};

// One mission step of a level.
struct GameStep {
  int32_t ID = 0;
  int32_t steptype = 0;
  std::string hitinfo;
  std::vector<NPC_ID_num> enemy_id_num;
  std::vector<NPC_ID_num> fri_id_num;
  engine::Vector3 despos;
  float timelimit = 0.0f;
};

// A star condition.
struct LevelStar {
  int32_t ID = 0;
  int32_t type = 0;
  int32_t sontype = 0;
};

// Menu view of a campaign level.
struct level_info {
  std::vector<int32_t> starid;
  int32_t success_exp = 0;
  int32_t success_gold = 0;
  int32_t energy = 0;
  std::vector<DropItem> dropitem;
  int32_t levelflag = 0;
};

// Unlock rule of an island of six levels.
struct levellock {
  int32_t maxstar = 0;
  int32_t moneybuy = 0;
};

struct RewardItem {
  int32_t typeid_ = 0;  // the table's `typeid` (a keyword in C++)
  int32_t num = 0;
};

// The two reward boxes of an island.
struct LevelBox {
  std::vector<RewardItem> boxone;
  std::vector<RewardItem> boxtwo;
};
