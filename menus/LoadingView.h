#pragma once

#include <string>

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

// The widgets both loading screens show (the transition scene's and the menu's overlay): a
// backdrop, the title, a bar with its percent and a tip.
struct LoadingView {
  engine::Label* percentlabel = nullptr;
  engine::Label* tipslabel = nullptr;
  engine::Sprite* slidersp = nullptr;
  engine::Sprite* lightsp = nullptr;

  // The widgets under parent.
  static LoadingView Build(engine::GameObject* parent);
  // "Tips:" and the tip, or only "Tips:" for an index out of range.
  static std::string TipText(int index);
  // The percent label and the bar at percent.
  static void ShowPercent(engine::Label* percentlabel, engine::Sprite* slidersp, int percent);
};
