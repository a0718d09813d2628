#pragma once

#include <cstdint>
#include <string>

// Saved values, stored field by field under the progress keys.

// A fighter's lock and fitted items (-1 none).
struct DataSave_Plane {
  int32_t islock = 0;
  int32_t armourtype = 0;
  int32_t guntype = 0;
  int32_t longtype = 0;
  int32_t multipletype = 0;
  int32_t misstype = 0;
};

// Lock and upgrade level 0..9 of an item.
struct weaponlock {
  int32_t islock = 0;
  int32_t curlv = 0;
};

// Plays left of a challenge and the tick text of its recharge start (empty when none).
struct DateSave_Challenge {
  std::string challengetime;
  int32_t challengenum = 0;
};

// Rank information.
struct expdata {
  int32_t allexp = 0;
  int32_t level = 0;
  std::string name;
  int32_t curexp = 0;
  int32_t maxexp = 0;
  std::string nextname;
};

// A place where a piece can be won: a campaign level, or -1 defend the base, -2 free for all,
// -3 survival, -4 team death match.
struct gotoinfo {
  bool islock = false;
  int32_t curlv = 0;
};
