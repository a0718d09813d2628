#pragma once

// The player's respawn while dead: the lower message line counts the whole seconds down
// ("you will respawn in N sec.", N read before this frame's decrement), and when the count runs
// out the fighter respawns, the line empties and the count starts again from `full`.
// Does nothing while the player lives.
void RespawnCountdown(float& resettime, float full);
