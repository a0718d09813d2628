#pragma once

#include <cstdint>
#include <vector>

#include "foundation/LevelRecords.h"
#include "foundation/RewardRecords.h"

// Entry condition, cost and rewards of one challenge difficulty.
struct ChallengeData {
  int32_t openlevel = 0;
  int32_t energy = 0;
  int32_t exp = 0;
  int32_t diamond = 0;
  int32_t money = 0;
  DropItem dropitem;
  int32_t falseexp = 0;
  int32_t falsemoney = 0;
};

// Map layout of a challenge.
struct GameChaInfo {
  int32_t island = 0;
  PosRot start_pr;
  engine::Vector3 center;
  int32_t jidi1id = 0;
  int32_t jidi2id = 0;
};

// Defend the base.
struct DTBData {
  ChallengeData challdata;
  GameChaInfo gcinfo;
  int32_t planeatt = 0;
  std::vector<int32_t> buildatt;
  std::vector<int32_t> shipatt;
};

// Team death match.
struct TDMData {
  ChallengeData challdata;
  GameChaInfo gcinfo;
  int32_t planeatt = 0;
};

// Free for all.
struct FFAData {
  ChallengeData challdata;
  GameChaInfo gcinfo;
  int32_t planeatt = 0;
};

// Survival: one entry per wave in each list.
struct SurData {
  ChallengeData challdata;
  GameChaInfo gcinfo;
  std::vector<int32_t> enemynum;
  std::vector<int32_t> enemyatt;
  std::vector<int32_t> explist;
  std::vector<int32_t> moneylist;
  std::vector<int32_t> gemlist;
  std::vector<int32_t> piecelist;
  std::vector<int32_t> gailvlist;
};
