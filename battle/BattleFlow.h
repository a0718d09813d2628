#pragma once

// The battle's flow in the battle scene: the progress store, the UI state stack, the screen
// switcher with the loading overlay, the controls introduction and the end screen, the task
// runner with the level steps and their markers.
struct BattleFlow {
  static void Build();
};
