#pragma once

#include <array>
#include <cstdint>
#include <string>

// Equipment kinds, as the weapon shop numbers them.
enum class weapontype : int32_t { armour = 0, gun = 1, longrange = 2, multiple = 3, miss = 4 };

// unlocktype: price kind of the first purchase, 0 diamonds, 1 coins, 2 pieces (the piece whose
// templateid is the record's id); planelevel: lowest fighter tier that fits the item automatically.

struct plane_buy {
  int32_t id = 0;
  std::string name;
  int32_t level = 0;
  int32_t hp = 0;
  int32_t unlocklevel = 0;
  int32_t unlocktype = 0;
  int32_t unlocknum = 0;
  int32_t weapons = 0;
  float star = 0.0f;
};

// Machine gun, long-range missile or multiple-target missile, by upgrade level 0..9.
struct weapon_gun {
  int32_t id = 0;
  std::string name;
  std::array<int32_t, 10> att{};
  std::array<int32_t, 10> pen{};
  std::array<int32_t, 10> maxnum{};
  std::array<float, 10> time{};
  std::array<int32_t, 10> levelupgold{};
  int32_t unlocktype = 0;
  int32_t unlocknum = 0;
  int32_t planelevel = 0;
  float star = 0.0f;
};

// Armour by upgrade level 0..9.
struct weaopn_armour {
  int32_t id = 0;
  std::string name;
  std::array<int32_t, 10> hp{};
  std::array<int32_t, 10> def{};
  std::array<int32_t, 10> levelupgold{};
  int32_t unlocktype = 0;
  int32_t unlocknum = 0;
  int32_t planelevel = 0;
  float star = 0.0f;
};

// A pack of missile lures (decoy flares).
struct weapon_miss {
  int32_t id = 0;
  std::string name;
  int32_t num = 0;
  int32_t unlocktype = 0;
  int32_t unlocknum = 0;
  int32_t planelevel = 0;
  float star = 0.0f;
};
