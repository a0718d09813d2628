#pragma once

// The battle scene's enemy and friendly forces: the two force pools with the parents of their
// units, and the units of a challenge map from the battle store (a campaign level's units come
// through its task runner and steps).
namespace BattleForces {

// The pools, built before the player's fighter (which hands the enemy pool its fight range),
// and the spawn of the map's forces once the fighter stands (in the first frame).
void Build();
// The spawn itself: the challenge map's fighters, buildings and warships.
void SpawnMapForces();

}  // namespace BattleForces
