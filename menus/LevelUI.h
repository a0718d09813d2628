#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "menus/MenuPanel.h"

namespace engine {
class EventListener;
class TweenPosition;
class Widget;
}  // namespace engine

class biglevel;
class level_item_ui;

// The island pages ("UI/menuui/LevelUI"): one page per island with its six level buttons, sliding
// sideways to the neighbouring islands.
class LevelUI : public MenuPanel {
 public:
  std::vector<engine::Ref<biglevel>> biglevels;
  std::vector<engine::Ref<level_item_ui>> levelitems;
  engine::Ref<engine::EventListener> lastbtn;
  engine::Ref<engine::EventListener> nextbtn;
  engine::Ref<engine::Widget> lastwi;
  engine::Ref<engine::Widget> nextwi;
  std::vector<engine::Ref<engine::TweenPosition>> animaPos;
  engine::Vector3 leftpos{-1000.0f, 0.0f, 0.0f};
  engine::Vector3 rightpos{1000.0f, 0.0f, 0.0f};
  int curbiglevelnum = 0;
  bool scrollmoveflag = false;
  int startindex = 0;
  int endindex = 0;
  float temptime = 0.0f;
  float timerange = 1.1f;

  void Start() override;
  void Update() override;

  void enable(int level_index);
  void disable();
  void init_ui_info();
  void show_info();
  void onclicklastbtn(engine::GameObject* clicked);
  void onclicknextbtn(engine::GameObject* clicked);

  static engine::GameObject* Build();

 private:
  // Slides from the shown page to its neighbour `step` (-1 previous, +1 next); the leaving page
  // heads to `away`, the arriving one comes from `from`.
  void Slide(int step, engine::Vector3 away, engine::Vector3 from);
};
