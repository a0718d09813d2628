#pragma once

#include <cstdint>
#include <memory>

// A unit's battle tally.
struct FightInfo {
  int32_t diednum = 0;
  int32_t killnum_plane = 0;
  int32_t killnum_ship = 0;
  int32_t killnum_build = 0;
};

// A scoreboard entry: pool index (-1 the player) and the unit's own tally, shared, not copied.
struct planefightinfo {
  int32_t planeindex = 0;
  std::shared_ptr<FightInfo> selfinfo;
};
