#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

// What the level steps ask of the player's fighter and of the scene's markers.
struct TaskPlayer {
  // Distance from the fighter's body to p; very large without a fighter.
  static float BodyDistance(engine::Vector3 p);
  // Height of the player's rig; 0 without a fighter.
  static float RigHeight();
  // The briefing text in the centre message line, fading in; fading out.
  static void ShowMessage(const std::string& text);
  static void HideMessage();
  // The radar's task mark at p, on or off.
  static void TaskFlag(engine::Vector3 p, bool on);
  // The HUD's time box (hidden at 0).
  static void ShowTime(float seconds);
  // A scene marker moved to p and shown; hidden when shown.
  static void ShowAt(engine::GameObject* obj, engine::Vector3 p);
  static void Hide(engine::GameObject* obj);
};
