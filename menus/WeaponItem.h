#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "foundation/HangarRecords.h"
#include "foundation/RewardRecords.h"
#include "foundation/SaveRecords.h"

namespace engine {
class EventListener;
class GameObject;
class Label;
class ScrollBar;
class ScrollView;
class Sprite;
class Transform;
class TweenScale;
class Widget;
}  // namespace engine

// One tab of the weapon shop: the list of one equipment kind and the detail of the item picked
// in it, with unlocking, upgrading through ten levels and fitting to the fighter.
class WeaponItem : public engine::Behaviour {
 public:
  static constexpr int kEntries = 10;
  static constexpr int kStats = 4;
  static constexpr int kLevels = 10;
  static constexpr int kStars = 5;

  weapontype curtype = weapontype::armour;
  int CurPlane = 0;

  // List.
  std::array<engine::Ref<engine::Label>, kEntries> scrollname;
  std::array<engine::Ref<engine::Sprite>, kEntries> scrollsprite;
  std::array<engine::Ref<engine::Sprite>, kEntries> scrolllock;
  std::array<engine::Ref<engine::Sprite>, kEntries> selectFlag;
  std::array<engine::Ref<engine::EventListener>, kEntries> itembtn;
  engine::Ref<engine::ScrollBar> planescroll;
  engine::Ref<engine::ScrollView> planescrollview;
  engine::Ref<engine::EventListener> leftbtn;
  engine::Ref<engine::EventListener> rightbtn;
  engine::Ref<engine::Sprite> leftflag;
  engine::Ref<engine::Sprite> rightflag;
  bool scrollmoveflag = false;
  float starttime = 0.0f;
  float intaltime = 0.0f;
  float endval = 0.0f;
  float scrollrate = 0.0f;
  float scrollstep = 0.3f;

  // Detail.
  engine::Ref<engine::Sprite> showpic;
  engine::Ref<engine::Label> weaponname;
  engine::Ref<engine::Label> levellabel;
  std::array<engine::Ref<engine::Sprite>, kLevels> levelflag;
  engine::Ref<engine::Sprite> equipedflag;
  engine::Ref<engine::Sprite> equipedbtnflag;
  engine::Ref<engine::TweenScale> equipedAnima;
  std::array<engine::Ref<engine::Label>, kStats> Attinfolabel;
  std::array<engine::Ref<engine::Sprite>, kStats> Attslider;
  std::array<float, kStats> attdes{};
  bool showslider = false;
  float slidertime = 0.0f;
  std::array<engine::Ref<engine::Sprite>, kStars> forstars;

  // Action areas, shown and hidden by opacity.
  engine::Ref<engine::Widget> forbidewi;
  engine::Ref<engine::Label> forbidenum;
  engine::Ref<engine::Widget> lockwi;
  engine::Ref<engine::Sprite> lockflag;
  engine::Ref<engine::Label> locknum;
  engine::Ref<engine::Widget> unlockwi;
  engine::Ref<engine::Widget> upgradewi;
  engine::Ref<engine::Label> upgradenum;
  engine::Ref<engine::EventListener> unlockbtn;
  engine::Ref<engine::EventListener> equipedbtn;
  engine::Ref<engine::EventListener> upgradebtn;
  engine::Ref<engine::EventListener> piecebtn;

  // State.
  int equipednum = -1;
  int shownum = 0;
  int preshow = -1;
  std::span<weaponlock> CurweaponLockinfo;
  const std::vector<weaopn_armour>* armourdata = nullptr;
  const std::vector<weapon_gun>* gunmissiledata = nullptr;
  const std::vector<weapon_miss>* YDDdata = nullptr;
  PieceData curpiece;

  engine::Color bluecolor = engine::Color::white();
  static constexpr std::array<int, 10> weaponPicSp = {1, 2, 3, 4, 3, 5, 4, 6, 5, 6};
  static constexpr std::array<float, 9> eightratio = {0.3f, 0.4f, 0.5f, 0.56f, 0.62f, 0.7f, 0.8f, 0.9f, 1.0f};

  void Start() override;
  void Update() override;

  void init_ui_info();
  void enable(int num);
  void resetScroll();
  void itemfun();
  // The list's entries and the detail of the item shown.
  void scrollshow();
  void infoshow();
  // Stat lines by kind: the current values, or the step to the next level.
  void armourinfoshow(bool step);
  void guninfoshow(bool step);
  void missinfoshow();
  // Bar targets by kind (the lure has no bars).
  void showscroll_armour();
  void showscroll_gun();
  void show_star(float star);
  void ChangeScroll();

  void onclickitemBtn(engine::GameObject* clicked);
  void OnClickleftBtn(engine::GameObject* clicked);
  void OnClickrightBtn(engine::GameObject* clicked);
  void OnClickequipedBtn(engine::GameObject* clicked);
  void OnClickUpgradeBtn(engine::GameObject* clicked);
  void OnClickUnlockBtn(engine::GameObject* clicked);
  void OnClickpiecebtn(engine::GameObject* clicked);

  // The tab's page under parent, for one kind: list, detail and action areas.
  static WeaponItem* Build(engine::Transform* parent, weapontype kind);

 private:
  // What the shop needs of an item of any kind.
  struct ItemView {
    std::string name;
    int unlocktype = 0;
    int unlocknum = 0;
    int planelevel = 0;
    float star = 0.0f;
    int id = 0;
  };
  int itemcount() const;
  ItemView item(int index) const;
  int planetier() const;
  // The item's stored level, kept within the ten levels.
  size_t levelof(int index) const;
  // Unlocked and within the fighter's tier.
  bool owned(int index) const;
  // Only area shows of the four action areas (null: none).
  void showarea(engine::Widget* area);
  // The shown item's lock and level, and the fighter's fitted item of the kind, stored.
  void savelock();
  void savefitted();
  // An arrow's move of the list: -1 left, +1 right.
  void MoveList(float direction);
};
