#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "foundation/SaveRecords.h"
#include "menus/MenuPanel.h"

namespace engine {
class EventListener;
class Label;
class Sprite;
class TweenAlpha;
class TweenPosition;
class Widget;
}  // namespace engine

// The main menu: the rank badge, the carousel of owned fighters (the one shown flies in the
// showcase and is the start plane once the menu closes), its tier, name and rating, and the
// buttons to every other screen.
class MainUI : public MenuPanel {
 public:
  engine::Ref<engine::EventListener> rewardbtn;
  engine::Ref<engine::EventListener> boxbtn;
  engine::Ref<engine::EventListener> storebtn;
  engine::Ref<engine::EventListener> battlebtn;
  engine::Ref<engine::EventListener> challengebtn;
  engine::Ref<engine::EventListener> lastbtn;
  engine::Ref<engine::EventListener> nextbtn;
  engine::Ref<engine::EventListener> junxianbtn;
  engine::Ref<engine::EventListener> moregamebtn;
  engine::Ref<engine::EventListener> dailybtn;
  engine::Ref<engine::EventListener> settingbtn;
  int CurPlane = 0;
  int CurIndex = 0;
  std::vector<int> Planelist;
  std::vector<engine::Ref<engine::Sprite>> points;
  engine::Ref<engine::Transform> selectpoint;
  engine::Ref<engine::Sprite> lastsp;
  engine::Ref<engine::Sprite> nextsp;
  engine::Ref<engine::Label> planelevellabel;
  engine::Ref<engine::Label> planenamelabel;
  std::vector<engine::Ref<engine::Sprite>> forstars;
  engine::Ref<engine::Sprite> currankflag;
  engine::Ref<engine::Label> currankname;
  expdata curexpdata;
  engine::Ref<engine::TweenAlpha> midareaanima;
  engine::Ref<engine::Widget> midareawi;
  engine::Ref<engine::TweenPosition> downlineanima;
  engine::Ref<engine::Transform> downlinetra;
  engine::Ref<engine::GameObject> rewardhint;
  engine::Ref<engine::GameObject> dailyhint;
  bool isfirstshow = true;
  bool clickflag = false;
  float clicktime = 0.0f;

  void Start() override;
  void Update() override;

  void enable();
  // Closing the main menu stores the start plane and places its loadout for the battle.
  void disable();
  void init_ui_info();
  void personinfo_show();
  void changePlane();
  void showplane();
  void show_star();
  void showAnima();
  void setfixedpos();
  void showhint();
  void dis_dailyhint();
  void SetGlobalPlaneInfo() const;

  void OnClickrewardBtn(engine::GameObject* clicked);
  void OnClickboxbtn(engine::GameObject* clicked);
  void OnClickstoreBtn(engine::GameObject* clicked);
  void OnClickbattleBtn(engine::GameObject* clicked);
  void OnClickchallengeBtn(engine::GameObject* clicked);
  void OnClicklastBtn(engine::GameObject* clicked);
  void OnClicknextBtn(engine::GameObject* clicked);
  void OnClickjunxianBtn(engine::GameObject* clicked);
  void OnClickmoregameBtn(engine::GameObject* clicked);
  void OnClickdailyBtn(engine::GameObject* clicked);
  void OnClicksetBtn(engine::GameObject* clicked);

  // The stored fighter's loadout for a battle started without the menu (the command line):
  // reads both menu stores.
  static void PlaceStoredLoadout();
  // The rank badge of the hangar and the main menu: reads the rank into `info`.
  static void ShowRank(engine::Sprite* flag, engine::Label* name, expdata& info);
  // Full and half stars of a rating on the star sprites.
  static void ShowStars(const std::vector<engine::Ref<engine::Sprite>>& stars, float star);
  // The x of carousel dot k of n (one row, 24 apart, centred on 0).
  static float DotX(int k, int n);

  // The panel's template; `area` receives the middle area that turns the showcase camera.
  static engine::GameObject* Build(engine::GameObject** area);

 private:
  void MoveCarousel(int step);
  void Leave(engine::GameObject* clicked, bool sound);
};
