#pragma once

#include <vector>

#include "battle/GameUIState.h"
#include "engine/core/Component.h"

// The battle UI state stack and the battle's back key (Escape on the desktop): every screen that
// opens pushes its state, every screen that closes pops it, and a released back key acts on the
// state on top (never in the first battle).
class gamebackctl : public engine::Behaviour {
 public:
  static inline gamebackctl* instance = nullptr;

  GameUIState curstate = GameUIState::normal;
  std::vector<GameUIState> prestate;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void ChangeGameUIstate(GameUIState s);
  // The state under the current one becomes current; an empty stack keeps the current one.
  void BackGameUIstate();
  // What the back key does in the current state.
  void BackAction();
};
