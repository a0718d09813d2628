#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "menus/MenuUIState.h"

// The menu's back stack and its back key: the current state, the states to return to, and one
// back step each time the back key (Escape) is released.
class MenuBackController : public engine::Behaviour {
 public:
  static inline MenuBackController* instance = nullptr;

  MenuUIState curstate = MenuUIState::selectage;
  std::vector<MenuUIState> prestate;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Enters a state: a confirmation is replaced, never returned to; the current state again
  // changes nothing; the state left is pushed unless it is already on top.
  void ChangeMenuUIstate(MenuUIState newstate);
  // Returns to the state on top of the stack; an empty stack changes nothing.
  void BackMenuUIstate();
  // One back step for the current state (nothing while the menu tutorial runs).
  void BackFun();
  // Back to the main menu, then into the hangar.
  void StroeGoFun();
  // Back to the main menu.
  void HomeFun();
};
