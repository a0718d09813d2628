#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "foundation/LevelRecords.h"
#include "menus/MenuPanel.h"

namespace engine {
class Animation;
class EventListener;
class Label;
class ScrollBar;
class ScrollView;
class Texture;
class Widget;
}  // namespace engine

// The campaign map ("UI/menuui/BattleUI"): the eight islands with their stars and locks, the
// purchase of a locked island behind a confirmation, and the horizontal scroll with its arrows.
class BattleUI : public MenuPanel {
 public:
  static constexpr int islandcount = 8;

  engine::Ref<engine::ScrollView> scrollview;
  engine::Ref<engine::ScrollBar> scrollbar;
  engine::Ref<engine::EventListener> lastbtn;
  engine::Ref<engine::Widget> lastwi;
  engine::Ref<engine::EventListener> nextbtn;
  engine::Ref<engine::Widget> nextwi;
  engine::Ref<engine::Label> allstarlabel;
  std::vector<engine::Ref<engine::EventListener>> islandbtns;
  std::vector<engine::Ref<engine::Texture>> islandflags;
  std::vector<engine::Ref<engine::Widget>> starwis;
  std::vector<engine::Ref<engine::Label>> starlabels;
  std::vector<engine::Ref<engine::Widget>> requirewi;
  std::vector<engine::Ref<engine::Label>> requirelabel;
  engine::Ref<engine::Widget> confirmwi;
  engine::Ref<engine::Animation> confirmani;
  engine::Ref<engine::EventListener> buybtn;
  engine::Ref<engine::EventListener> closebtn;
  engine::Ref<engine::Label> reqlabel;
  engine::Ref<engine::Label> spendnumlabel;
  engine::Color lockcolor{100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1.0f};
  int cur_level_num = 0;
  int next_level = 0;
  bool scrollmoveflag = false;
  float starttime = 0.0f;
  float intaltime = 0.0f;
  float endval = 0.0f;
  float scrollrate = 0.0f;
  float scrollstep = 0.2f;
  std::array<float, islandcount> initbar{0.0f, 0.04f, 0.04f, 0.21f, 0.446f, 0.627f, 1.0f, 1.0f};
  int conformindex = 0;
  bool isshowconform = false;

  void Start() override;
  void Update() override;

  // The island values: the progress store's own array, so a purchase shows at once.
  const std::array<int32_t, islandcount>* levelinfo() const;
  // The island locks of the menu data store.
  const std::vector<levellock>* levellockinfo() const;

  void enable();
  void disable();
  void init_ui_info();
  void changelevel(int id);
  void island_click(int num);
  // Enters the island of the level after the last won one, when it is open.
  void AutoEnterLevel();
  // Enters the island of the level, when it is open.
  void AutoEnterFexLevel(int levelid);
  void confirmClose();
  void ChangeScroll();
  static int callevel_star(int value);

  void OnClickisland(engine::GameObject* btn);
  void OnClicklastBtn(engine::GameObject* clicked);
  void OnClicknextBtn(engine::GameObject* clicked);
  void OnClickbuyBtn(engine::GameObject* clicked);
  void OnClickcloseBtn(engine::GameObject* clicked);

  static engine::GameObject* Build();
  // An arrow button under parent at (x, y) pointing left or right (the map's and the island
  // pages'); returns its listener.
  static engine::EventListener* ArrowButton(engine::Transform* parent, const char* name, float x, float y,
                                            bool left);

 private:
  void initscroll();
  float ScrollValue() const;
  void SetScrollValue(float value);
  // Starts an arrow scroll toward `target` at `rate` per second.
  void StartScroll(float target, float rate, float span);
};
