#pragma once

// Registers the game's scenes (build indices 0 menu, 1 transition, 2 battle) and its
// object templates with the engine. Call once before loading a scene.
void RegisterGameScenes();
