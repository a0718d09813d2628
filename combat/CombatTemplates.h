#pragma once

#include "combat/Effectobj.h"

// Paths of the battle's projectile and effect templates.
namespace CombatTemplates {

inline constexpr const char* playerbullet = "Bullet/playerbullet";
inline constexpr const char* npcbullet = "Bullet/npcbullet";
inline constexpr const char* playermissile = "Missile/playermissile";
inline constexpr const char* npcmissile = "Missile/npcmissile";
inline constexpr const char* speedeffect = "Effect/speedeffect";
// The effect kinds, by EFFECTTYPE value: the template and how many copies the battle makes
// ready before play.
struct EffectKind {
  EFFECTTYPE kind;
  const char* path;
  int premade;
};
inline constexpr EffectKind effectkinds[9] = {
    {EFFECTTYPE::bulletwater, "Effect/bulletwater", 4},
    {EFFECTTYPE::lowhpsmoke, "Effect/lowhpsmoke", 2},
    {EFFECTTYPE::lowhpsmoke_ship, "Effect/lowhpsmoke_ship", 2},
    {EFFECTTYPE::diedexplosion, "Effect/diedexplosion", 3},
    {EFFECTTYPE::bulletterrain, "Effect/bulletterrain", 4},
    {EFFECTTYPE::missileExplosion, "Effect/missileExplosion", 4},
    {EFFECTTYPE::youdaodan, "Effect/youdaodan", 4},
    {EFFECTTYPE::diedexplosion_ship, "Effect/diedexplosion_ship", 2},
    {EFFECTTYPE::lowhpsmoke_building, "Effect/lowhpsmoke_building", 2},
};

// Registers the projectiles, the effects, the island groups, the bases, the sun and the speed
// lines.
void Register();

}  // namespace CombatTemplates
