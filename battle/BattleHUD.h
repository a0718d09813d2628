#pragma once

class UIController;

// Builds the battle HUD's whole widget tree: unit markers for every pool index, aim and lock
// frames, instruments, messages, the radar, the stick, the throttle and fire buttons.
class BattleHUD {
 public:
  // Widgets per pool index of each force pool, and radar marks per kind and side: more than
  // the pools hold on any shipped map at any tier (checked by the every-map test).
  static constexpr int kUnits = 64;
  static constexpr int kRadarMarks = 48;
  // Bullet-hole overlays.
  static constexpr int kHoles = 6;

  static UIController* Build();
};
