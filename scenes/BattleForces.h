#pragma once

// The battle scene's enemy and friendly forces: the two force pools with the parents of their
// units, and the units of the level or challenge map from the battle store.
namespace BattleForces {

// The pools, built before the player's fighter (which hands the enemy pool its fight range),
// and the spawn of the map's forces once the fighter stands (in the first frame).
void Build();
// The spawn itself: every group of the level's steps, or the challenge map's fighters,
// buildings and warships.
void SpawnMapForces();

}  // namespace BattleForces
