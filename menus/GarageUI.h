#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "foundation/HangarRecords.h"
#include "foundation/LevelRecords.h"
#include "foundation/RewardRecords.h"
#include "foundation/SaveRecords.h"
#include "menus/MenuPanel.h"

namespace engine {
class Animation;
class EventListener;
class Label;
class ScrollBar;
class ScrollView;
class Sprite;
class Template;
class TweenAlpha;
class TweenPosition;
class Widget;
}  // namespace engine

// The hangar ("UI/menuui/garageUI"): the ten fighters, the selected one as a model in the
// hangar object with its stats, rating, weapon slots and required rank; buying a locked fighter
// through the confirmation dialog, the weapon shop for an owned one, and the drag view that
// orbits the model.
class GarageUI : public MenuPanel {
 public:
  std::vector<const engine::Template*> planemodel;
  std::vector<PosRot> PlanePos;
  engine::Ref<engine::GameObject> planeobj;
  std::vector<engine::Ref<engine::EventListener>> planebtn;
  std::vector<engine::Ref<engine::Sprite>> planelock;
  std::vector<engine::Ref<engine::GameObject>> hintflags;
  engine::Ref<engine::Transform> selecttra;
  engine::Ref<engine::ScrollBar> planescroll;
  engine::Ref<engine::ScrollView> planescrollview;
  engine::Ref<engine::EventListener> lastbtn;
  engine::Ref<engine::EventListener> nextbtn;
  engine::Ref<engine::Widget> lastwi;
  engine::Ref<engine::Widget> nextwi;
  bool scrollmoveflag = false;
  float starttime = 0.0f;
  float intaltime = 0.0f;
  float endval = 0.0f;
  float scrollrate = 0.0f;
  float scrollstep = 0.2f;
  int curselect = -1;
  DataSave_Plane curplanedata;
  plane_buy planebuydata;
  PieceData curpiece;
  engine::Ref<engine::Label> planenamelabel;
  std::array<engine::Ref<engine::Label>, 4> valuelabel;
  std::array<engine::Ref<engine::Sprite>, 4> scrollsp;
  bool showinfoscroll = false;
  float time_showinfo = 0.0f;
  std::array<engine::Ref<engine::Widget>, 5> weaponflags;
  std::array<engine::Ref<engine::EventListener>, 5> weaponbtn;
  std::array<engine::Ref<engine::Sprite>, 2> twoweaponflag;
  std::vector<engine::Ref<engine::Sprite>> forstars;
  engine::Ref<engine::Sprite> needrankflag;
  engine::Ref<engine::EventListener> needrankbtn;
  engine::Ref<engine::EventListener> rankbtn;
  engine::Ref<engine::Sprite> currankflag;
  engine::Ref<engine::Label> currankname;
  expdata curexpdata;
  engine::Ref<engine::Widget> buywi;
  engine::Ref<engine::Widget> upgradewi;
  engine::Ref<engine::Sprite> buybtnflag;
  engine::Ref<engine::GameObject> lockflag;
  std::array<engine::Ref<engine::Sprite>, 2> buyflag;
  std::array<engine::Ref<engine::Label>, 2> buynumlabel;
  engine::Ref<engine::EventListener> buybtn;
  engine::Ref<engine::EventListener> upgradebtn;
  engine::Ref<engine::EventListener> piecebtn;
  engine::Ref<engine::Widget> confirmwi;
  engine::Ref<engine::Animation> confirmanima;
  engine::Ref<engine::Label> confirmlabel;
  engine::Ref<engine::EventListener> buyokbtn;
  engine::Ref<engine::EventListener> closebtn;
  bool isshowconform = false;
  engine::Ref<engine::EventListener> showArea;
  engine::Ref<engine::EventListener> backshowbtn;
  engine::Ref<engine::TweenPosition> downlineAnima;
  engine::Ref<engine::TweenPosition> leftAnima;
  engine::Ref<engine::TweenPosition> rightAnima;
  engine::Ref<engine::TweenAlpha> showAnima;
  std::array<std::string, 5> weapoonname = {"Plate Armour", "Machine Gun", "Long-Range Missile",
                                            "Multiple Target Missile", "Missile lure"};
  // Display tables by fighter index.
  static constexpr std::array<int, 10> speed = {160, 172, 176, 180, 186, 188, 192, 194, 198, 200};
  static constexpr std::array<int, 10> steer = {20, 26, 34, 39, 46, 54, 59, 64, 70, 76};
  static constexpr std::array<int, 10> handing = {30, 32, 35, 39, 41, 46, 52, 58, 65, 70};
  static constexpr std::array<float, 10> hpscroll = {0.3f,  0.35f, 0.4f,  0.45f, 0.5f,
                                                     0.55f, 0.65f, 0.75f, 0.85f, 0.95f};
  static constexpr std::array<float, 10> speedscroll = {0.2f, 0.3f,  0.4f, 0.45f, 0.52f,
                                                        0.6f, 0.75f, 0.8f, 0.85f, 0.9f};
  static constexpr std::array<float, 10> steeringscroll = {0.5f,  0.55f, 0.6f,  0.65f, 0.7f,
                                                           0.75f, 0.8f,  0.85f, 0.9f,  0.95f};
  static constexpr std::array<float, 10> handingscroll = {0.3f,  0.4f, 0.45f, 0.48f, 0.52f,
                                                          0.55f, 0.6f, 0.65f, 0.7f,  0.8f};

  void Start() override;
  void Update() override;

  // Opens on the fighter it holds selected, or on num when it holds none.
  void enable(int num);
  // isreset nonzero forgets the selection; the model goes with the panel.
  void disable(int isreset);
  void init_ui_info();
  void personinfo_show();
  void planeinfo_show(int planeindex);
  void show_star();
  void initscroll();
  bool show_hintflag(int ranklevel);
  void clickplaneitem(int index);
  void ChangeScroll();
  void confirmClose();
  void backshowarea(engine::GameObject* clicked);
  // The fighter list's and the fighter column's widths (UI units from the screen's edges): the
  // model stands in the area between them.
  static constexpr float listWidth = 170.0f;
  static constexpr float infoWidth = 252.0f;
  // The speed shown for fighter i: its table speed in km/h.
  static int ShownSpeed(int i);

  void OnClickPlaneBtn(engine::GameObject* clicked);
  void OnClicklastBtn(engine::GameObject* clicked);
  void OnClicknextBtn(engine::GameObject* clicked);
  void OnClickBuyBtn(engine::GameObject* clicked);
  void OnClickBuyOKbtn(engine::GameObject* clicked);
  void OnClickclosebtn(engine::GameObject* clicked);
  void OnClickpiecebtn(engine::GameObject* clicked);
  void OnClikneedrankbtn(engine::GameObject* clicked);
  void OnClickweaponBtn(engine::GameObject* clicked);
  void OnClickupgradeBtn(engine::GameObject* clicked);
  void OnClickjunxianBtn(engine::GameObject* clicked);
  void OnDragshowarea(engine::GameObject* go, engine::Vector2 delta);

  // The panel's template.
  static engine::GameObject* Build();

 private:
  void MarkSelected(int index);
  void PlayTweens(bool forward);
  void HideConfirm();
  void AfterPurchase();
  int RankLevel();
};
