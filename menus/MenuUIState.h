#pragma once

#include <cstdint>

// The state of the menu for the back key. 24 and 25 have no screen.
enum class MenuUIState : int32_t {
  selectage = 0,
  loading = 1,
  mainui = 2,
  garageui = 3,
  chargeui = 4,
  challengeui = 5,
  battleui = 6,
  levelui = 7,
  startui = 8,
  rewardui = 9,
  upgradeui = 10,
  hitinfoui = 11,
  confirm_buyplane = 12,
  confirm_unlocklevel = 13,
  showplaneui = 14,
  showpieceui = 15,
  showjunxian = 16,
  getpiece = 17,
  openboxui = 18,
  challinfo = 19,
  exitui = 20,
  bonusui = 21,
  optionui = 22,
  creditsui = 23,
  getreward = 26,
  boxinfo = 27,
  ADReward = 28,
};

// The first menu panel after a battle.
enum class BeginShow : int32_t { main = 0, level = 1, challenge = 2, level_energy = 3, garage = 4 };
