#pragma once

#include <cstdint>

// A unit kind of the battle tables.
struct NpcData {
  int32_t ID = 0;
  int32_t npctype = 0;  // 0 fighter, 1 warship, 2 building
  int32_t npcmode = 0;
  int32_t attribute_id = 0;
};

struct weapon_att {
  int32_t machgun = 0;
  int32_t machgun_pen = 0;
  int32_t missile = 0;
  int32_t missile_pen = 0;
  bool havemiss = false;
};

struct heal_att {
  int32_t maxhp = 0;
  int32_t def = 0;
};

// Unit stats.
struct Attribute {
  int32_t ID = 0;
  int32_t maxspeed = 0;
  weapon_att curweapon;
  heal_att curhealatt;
};

// The player fighter's flight tuning.
struct ctl_att {
  int32_t takeoffspeed = 0;
  int32_t maxspeedlimit = 0;
  int32_t maxspeed = 0;
  int32_t accspeed = 0;
  int32_t rotatex = 0;
  int32_t rotatey = 0;
  int32_t bodyz = 0;
};

// The player's weapon numbers; a maximum of 0 is a weapon that is not fitted.
struct player_weapon {
  int32_t machgun = 0;
  int32_t machgun_pen = 0;
  int32_t machgun_max = 0;
  float machgun_fill_time = 0.0f;
  int32_t missile = 0;
  int32_t missile_pen = 0;
  int32_t missile_max = 0;
  float missile_fill_time = 0.0f;
  int32_t missile_duo = 0;
  int32_t missile_duo_pen = 0;
  int32_t missile_duo_max = 0;
  float missile_duo_fill_time = 0.0f;
  int32_t youdaodan = 0;
};

// The chosen fighter and its loadout.
struct PlayerAtt {
  int32_t planeindex = 0;
  player_weapon curweapon;
  heal_att curheal;
};
