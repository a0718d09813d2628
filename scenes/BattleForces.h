#pragma once

// The battle scene's enemy and friendly forces: the two force pools with the parents of their
// units (a level's units come through its steps, a challenge's through its mode).
namespace BattleForces {

// The pools, built before the player's fighter (which hands the enemy pool its fight range).
void Build();

}  // namespace BattleForces
