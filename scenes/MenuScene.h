#pragma once

// Builds the menu scene (build index 0): the data and progress stores, the sound manager, the
// hub and its back stack, the top bar, the main menu, the quit pop-up, the loading overlay and
// the panels the scene holds.
void BuildMenuScene();
