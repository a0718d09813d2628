#pragma once

// Paths of the battle's projectile and effect templates.
namespace CombatTemplates {

inline constexpr const char* playerbullet = "Bullet/playerbullet";
inline constexpr const char* npcbullet = "Bullet/npcbullet";
inline constexpr const char* playermissile = "Missile/playermissile";
inline constexpr const char* npcmissile = "Missile/npcmissile";
inline constexpr const char* speedeffect = "Effect/speedeffect";
// By EFFECTTYPE value.
inline constexpr const char* effects[9] = {
    "Effect/bulletwater",   "Effect/lowhpsmoke",         "Effect/lowhpsmoke_ship",
    "Effect/diedexplosion", "Effect/bulletterrain",      "Effect/missileExplosion",
    "Effect/youdaodan",     "Effect/diedexplosion_ship", "Effect/lowhpsmoke_building"};

// Registers the projectiles, the effects, the island groups, the bases, the sun and the speed
// lines.
void Register();

}  // namespace CombatTemplates
