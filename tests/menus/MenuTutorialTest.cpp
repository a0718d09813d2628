/*
 * Plays both tutorial paths to their end and checks after the taps which menu state is current,
 * which button the guide has lifted and which analytics went out. The stored "menufirst" picks the
 * path: 1 starts the campaign path on the main menu, 2 the equipment path in the hangar, 0 none,
 * and a finished path leaves 0 behind. The fixture's helpers read the guide, the state stack and
 * the analytics fake. The traced blocks depend on their order, since the tap that ends one block
 * brings up the step that the next one inspects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "CommonBase/VantorLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/services/FakeServices.h"
#include "engine/services/Services.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "foundation/PrefsKeys.h"
#include "menus/BattleUI.h"
#include "menus/GarageUI.h"
#include "menus/GuideUI.h"
#include "menus/LevelUI.h"
#include "menus/MainUI.h"
#include "menus/StartUI.h"
#include "menus/UpgradeUI.h"
#include "menus/UplineUI.h"
#include "menus/WeaponItem.h"
#include "menus/level_item_ui.h"
#include "tests/menus/MenuFixture.h"
#include "tests/menus/MenuTaps.h"

namespace {

using S = MenuUIState;
using engine::GameObject;
using engine::Transform;

// The menu tutorial as a player meets it: the real menu scene, taps through the input feed.
class MenuTutorial : public menutest::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The fake is kept as a plain pointer for reading its events later; the fixture does not
    // delete it.
    analytics = &engine::Services::Use<engine::FakeAnalytics>();
  }
  static GuideUI& Guide() { return *Hub().guideui; }
  static bool Running() { return Guide().uiobj->activeSelf(); }
  // The guide lifts a button by moving it under panelparent, so the parent alone tells whether it
  // is lifted. The guide's oldparent holds the place it has to return to.
  static bool Lifted(const engine::Component* c) {
    return c->transform()->parent() == Guide().panelparent.get();
  }
  static Transform* FingerParent() { return Guide().fingerflag->transform()->parent(); }
  // The tutorial's analytics: "game_guide_first" step ids in the order sent (held by the logger
  // while the analytics service is not ready, then sent), and its begin and end events.
  std::vector<int64_t> Steps() const {
    std::vector<int64_t> out;
    // Events with another name are skipped, and so are step values that are not strings. The id
    // travels as text, so "10" becomes 10 here; text that is no number would make stoll throw.
    auto take = [&out](const std::string& name, const std::vector<engine::AnalyticsParam>& params) {
      if (name != "game_guide_first") return;
      for (const auto& p : params)
        if (p.name == "step")
          if (const auto* text = std::get_if<std::string>(&p.value)) out.push_back(std::stoll(*text));
    };
    // Held entries are read before those of the service, which keeps the ids in sending order.
    // With no logger, only the service's events count.
    if (VantorLogger* logger = VantorLogger::Instance())
      for (const OfflineLog& log : logger->offlineLogs) take(log.EventName, log.Parameters);
    for (const auto& e : analytics->events) take(e.name, e.parameters);
    return out;
  }
  // Unlike Steps, this looks only at what reached the service, so an event still held by the
  // logger would not be in the result.
  std::vector<std::string> BeginAndEnd() const {
    std::vector<std::string> out;
    for (const auto& e : analytics->events)
      if (e.name == engine::Analytics::kEventTutorialBegin ||
          e.name == engine::Analytics::kEventTutorialComplete)
        out.push_back(e.name);
    return out;
  }
  // Back key and the top bar's back button: both ignored while the tutorial runs.
  void BackIsIgnored(S state) {
    const std::vector<S> stack = Stack();
    PressBack();
    // Called directly, not tapped, so the check covers the handler itself and not just an overlay
    // that catches the touch.
    Hub().uplineui->OnClickbackBtn(Hub().uplineui->backbtn.get());
    Frames(1);
    EXPECT_EQ(Back().curstate, state);
    // The whole stack is compared, as a changed history under the same current state would pass
    // the check before.
    EXPECT_EQ(Stack(), stack);
  }

  engine::FakeAnalytics* analytics = nullptr;
};

TEST_F(MenuTutorial, TheCampaignPathLeadsAFreshPlayerIntoTheFirstLevel) {
  // Stored before the menu opens, so that the campaign path is already due on entry.
  PrefsKeys::Set(PrefsKeys::menufirst, 1);
  ToMainMenu();
  Frames(2);
  ASSERT_TRUE(Running());
  EXPECT_TRUE(GlobalInf::menuuifirst);
  MainUI& main = *Hub().mainui;
  Transform* battlehome = nullptr;
  {
    SCOPED_TRACE("step 0: the main menu's battle button");
    EXPECT_EQ(Guide().curstepindex, 0);
    ASSERT_TRUE(Lifted(main.battlebtn.get()));
    // Read while the battle button is still lifted: the guide has a single oldparent, and step 1
    // lifts another object.
    battlehome = Guide().oldparent.get();
    EXPECT_EQ(FingerParent(), main.battlebtn->transform());
    EXPECT_FLOAT_EQ(Guide().hintinfowi->alpha(), 1.0f);
    EXPECT_EQ(Guide().hintlabel->text, "Welcome to Brontavel! Let's learn to fight first!");
    BackIsIgnored(S::mainui);
    // Taps beside the lifted button reach nothing under the overlay.
    menutest::TapAt({engine::Screen::width * 0.5f, engine::Screen::height * 0.5f});
    EXPECT_EQ(Back().curstate, S::mainui);
    // Tap runs one frame for the press and one for the release, so the click and the guide's move
    // to step 1 are done when it returns.
    menutest::Tap(main.battlebtn->gameObject());
  }
  BattleUI& map = *Hub().battleui;
  {
    SCOPED_TRACE("step 1: island 1");
    EXPECT_EQ(Back().curstate, S::battleui);
    EXPECT_EQ(Guide().curstepindex, 1);
    EXPECT_EQ(main.battlebtn->transform()->parent(), battlehome);  // back in its place
    ASSERT_TRUE(Lifted(map.islandflags[0].get()));
    // Step 1 has no visible hint: the alpha that was 1 in step 0 is now 0.
    EXPECT_FLOAT_EQ(Guide().hintinfowi->alpha(), 0.0f);
    BackIsIgnored(S::battleui);
    menutest::Tap(map.islandflags[0]->gameObject());
  }
  LevelUI& levels = *Hub().levelui;
  engine::EventListener* levelbtn = levels.levelitems[0]->levelbtn.get();
  {
    SCOPED_TRACE("step 2: the first level");
    EXPECT_EQ(Back().curstate, S::levelui);
    EXPECT_EQ(Guide().curstepindex, 2);
    // The flag's home is known to be its own island button, so no saved parent is needed here.
    EXPECT_EQ(map.islandflags[0]->transform()->parent(), map.islandbtns[0]->transform());
    ASSERT_TRUE(Lifted(levelbtn));
    EXPECT_EQ(FingerParent(), levelbtn->transform());
    menutest::Tap(levelbtn->gameObject());
  }
  StartUI& start = *Hub().startui;
  {
    SCOPED_TRACE("step 3: the level start");
    EXPECT_EQ(Back().curstate, S::startui);
    EXPECT_EQ(Guide().curstepindex, 3);
    ASSERT_TRUE(Lifted(start.startbtn.get()));
    BackIsIgnored(S::startui);
    menutest::Tap(start.startbtn->gameObject());
  }
  // The start button's own handler starts the battle; the tutorial has ended.
  EXPECT_FALSE(Running());
  EXPECT_FALSE(GlobalInf::menuuifirst);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::menufirst), 0);
  // Shows that the button's ordinary handler ran along with the guide's: the scene to load next is
  // set.
  EXPECT_EQ(MidLoading::loadlevel, 2);
  EXPECT_FALSE(Lifted(start.startbtn.get()));
  EXPECT_TRUE(start.startbtn->gameObject()->activeSelf());
  EXPECT_TRUE(levelbtn->gameObject()->activeSelf());
  EXPECT_FALSE(Lifted(levelbtn));
  EXPECT_FALSE(Guide().fingerflag->enabled);
  // Four steps give five ids: 0 to 3 match curstepindex, and 4 stands for the end.
  EXPECT_EQ(Steps(), (std::vector<int64_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(BeginAndEnd(), (std::vector<std::string>{"tutorial_begin", "tutorial_complete"}));
}

TEST_F(MenuTutorial, TheEquipmentPathShowsTheWeaponShopAfterALostLevel) {
  PrefsKeys::Set(PrefsKeys::menufirst, 2);
  ToMainMenu();
  Frames(2);
  EXPECT_FALSE(Running());  // due in the hangar, not on the main menu
  menutest::Tap(Hub().mainui->storebtn->gameObject());
  GarageUI& hangar = *Hub().garageui;
  ASSERT_EQ(Back().curstate, S::garageui);
  ASSERT_TRUE(Running());
  Transform* upgradehome = nullptr;
  {
    SCOPED_TRACE("step 0: the hangar's upgrade button");
    ASSERT_TRUE(Lifted(hangar.upgradebtn.get()));
    upgradehome = Guide().oldparent.get();
    EXPECT_EQ(FingerParent(), hangar.upgradebtn->transform());
    // 26 below it, or above it where the foot of the screen leaves no room.
    EXPECT_FLOAT_EQ(std::fabs(Guide().fingerflag->transform()->localPosition().y), 26.0f);
    EXPECT_FLOAT_EQ(Guide().hintinfowi->alpha(), 1.0f);
    EXPECT_EQ(Guide().hintlabel->text,
              "You can change fighters here.\nBut now let's check the equipments first");
    BackIsIgnored(S::garageui);
    menutest::Tap(hangar.upgradebtn->gameObject());
  }
  {
    SCOPED_TRACE("step 1: the weapon shop's first upgrade button");
    EXPECT_EQ(Back().curstate, S::upgradeui);
    EXPECT_EQ(hangar.upgradebtn->transform()->parent(), upgradehome);
    // This step lifts the guide's full background instead of the upgrade button, which is why a
    // tap elsewhere can end it.
    ASSERT_TRUE(Lifted(Guide().bgbtn.get()));
    EXPECT_EQ(FingerParent(), Guide().panelparent.get());
    // The finger hangs on panelparent this time, not on its target, so the two are compared by
    // position() instead of by a local offset.
    const engine::Vector3 target = Hub().upgradeui->weaponitem[0]->upgradebtn->transform()->position();
    const engine::Vector3 finger = Guide().fingerflag->transform()->position();
    EXPECT_FLOAT_EQ(finger.x, target.x);
    EXPECT_FLOAT_EQ(finger.y, target.y - 26.0f);
    EXPECT_EQ(Guide().hintlabel->text, "You can change your equipments or upgrade them here");
    BackIsIgnored(S::upgradeui);
    // A tap anywhere ends it; the shop's buttons stay untouched by it.
    const int coins = PrefsKeys::Get(PrefsKeys::coin);
    // Counted from the bottom-left: on a 1280 by 720 screen this is pixel (384, 576).
    menutest::TapAt({engine::Screen::width * 0.3f, engine::Screen::height * 0.8f});
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), coins);
  }
  EXPECT_FALSE(Running());
  EXPECT_FALSE(GlobalInf::menuuifirst);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::menufirst), 0);
  // This path numbers its ids from 10: two steps give 10 and 11, and 12 marks the end.
  EXPECT_EQ(Steps(), (std::vector<int64_t>{10, 11, 12}));
  EXPECT_EQ(BeginAndEnd(), (std::vector<std::string>{"tutorial_begin", "tutorial_complete"}));

  // Back works again, and the hangar's upgrade button is in its place and works; the finished
  // path does not come back.
  PressBack();
  EXPECT_EQ(Back().curstate, S::garageui);
  EXPECT_EQ(hangar.upgradebtn->transform()->parent(), upgradehome);
  // Tap's own hit test also proves that nothing of the guide still covers the button.
  menutest::Tap(hangar.upgradebtn->gameObject());
  EXPECT_EQ(Back().curstate, S::upgradeui);
  EXPECT_FALSE(Running());
  // Still the three ids from before; a restarted path would have added more.
  EXPECT_EQ(Steps().size(), 3u);
}

TEST_F(MenuTutorial, NoTutorialOnceBothPathsAreDone) {
  ToMainMenu();  // "menufirst" 0
  Frames(2);
  EXPECT_FALSE(Running());
  // Both places where a path could start are visited: the main menu above for the campaign, the
  // hangar here for the equipment.
  menutest::Tap(Hub().mainui->storebtn->gameObject());
  EXPECT_EQ(Back().curstate, S::garageui);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(GlobalInf::menuuifirst);
  PressBack();
  EXPECT_EQ(Back().curstate, S::mainui);
}

}  // namespace
