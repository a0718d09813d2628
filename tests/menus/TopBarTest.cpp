#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/ChargeUI.h"
#include "menus/EffectTrail.h"
#include "menus/EffectUI.h"
#include "menus/UplineUI.h"
#include "tests/menus/MenuFixture.h"

namespace {

using menutest::MenuTest;

// The menu on a chosen quality tier, opened on the main menu.
class TopBarTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    saved_ = GlobalInf::currentQuality;
    savedInit_ = GlobalInf::hasInit;
  }
  void TearDown() override {
    GlobalInf::currentQuality = saved_;
    GlobalInf::hasInit = savedInit_;
    MenuTest::TearDown();
  }
  void Open(Quality tier) {
    GlobalInf::hasInit = true;
    GlobalInf::currentQuality = tier;
    Enter(0);
    Frames(3);
  }
  static UplineUI& Bar() { return *Hub().uplineui; }
  static MenuPlayerprefs& Prefs() { return *MenuPlayerprefs::instance; }
  static engine::Vector3 ScreenLow() { return {0.0f, -150.0f, 0.0f}; }

  Quality saved_ = Quality::Low;
  bool savedInit_ = false;
};

TEST(UplineFormat, WholeNumbersWithThousandsSeparators) {
  const struct {
    int64_t value;
    const char* text;
  } cases[] = {{0, "0"},
               {999, "999"},
               {1000, "1,000"},
               {12345, "12,345"},
               {1234567, "1,234,567"},
               {-1234, "-1,234"},
               {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"}};
  for (const auto& c : cases) EXPECT_EQ(UplineUI::FormatN0(c.value), c.text) << c.value;
}

// The bar fits every screen shape: the buttons on the left, at the video button's largest pulse,
// stay clear of the three counters, which keep their size on wide screens, shrink on narrow ones
// and end inside the right edge.
TEST_F(MenuTest, TheTopBarsButtonsAndCountersNeverOverlap) {
  const struct {
    int width, height;
    float counter;
  } cases[] = {{1280, 720, 124.0f}, {2560, 1080, 124.0f}, {1024, 768, 119.0f}, {960, 720, 119.0f}};
  const int savedWidth = engine::Screen::width, savedHeight = engine::Screen::height;
  for (const auto& c : cases) {
    engine::Screen::width = c.width;
    engine::Screen::height = c.height;
    GlobalInf::InitScreen();
    UplineUI* bar = UplineUI::Build(nullptr);
    const float right = GlobalInf::screenRatioWidth * 0.5f;
    auto edges = [](engine::GameObject* go, float scale = 1.0f) {
      const auto* w = go->GetComponent<engine::Sprite>();
      const float x = go->transform()->localPosition().x, half = w->width * 0.5f * scale;
      return std::pair{x - half, x + half};
    };
    const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_GE(edges(bar->backbtn).first, -right) << at;
    const float buttonsEnd = edges(bar->ADsBtn, 1.12f).second;
    float left = buttonsEnd;
    for (engine::GameObject* counter : {bar->moneybtn, bar->diamondbtn, bar->energybtn}) {
      const auto [from, to] = edges(counter);
      EXPECT_GT(from, left) << at << " " << counter->name;
      EXPECT_NEAR(to - from, c.counter, 0.5f) << at << " " << counter->name;
      left = to;
    }
    EXPECT_LE(left, right) << at;
    engine::GameObject::Destroy(bar->gameObject());
  }
  engine::Screen::width = savedWidth;
  engine::Screen::height = savedHeight;
  GlobalInf::InitScreen();
}

// A late change waits for the fly-to effect; when it lands the counter counts up over half a
// second on the upper tiers, jumps on Low, and on Worst nothing flies and it changes at once.
TEST_F(TopBarTest, LateCoinsCountUpWhenTheFlyToLands) {
  Open(Quality::Medium);
  EXPECT_EQ(Bar().moneylabel->text, "200");
  Prefs().AddMoney(1000, true);
  Hub().enable_effectui(ScreenLow(), 0);
  EffectUI& effect = *Hub().effectui;
  ASSERT_TRUE(effect.showeffect);
  EXPECT_EQ(effect.endpos, Bar().moneybtn->transform()->position());
  // A second flight while one runs is ignored.
  Hub().enable_effectui({100.0f, 0.0f, 0.0f}, 1);
  EXPECT_EQ(effect.type, 0);
  Frames(20);
  EXPECT_EQ(Bar().moneylabel->text, "200");  // still flying
  EXPECT_GT(effect.particlesys->particleCount(), 3);
  int frames = 0;
  while (effect.showeffect && frames < 300) {
    Frames(1);
    ++frames;
  }
  ASSERT_FALSE(effect.showeffect);
  EXPECT_FALSE(effect.moveeffect->activeSelf());
  EXPECT_TRUE(Bar().numaddflag);
  EXPECT_FLOAT_EQ(Bar().stepmoney, 2000.0f);
  Frames(15);  // a quarter second: about half way
  std::string shown = Bar().moneylabel->text;
  std::erase(shown, ',');
  const int half = std::stoi(shown);
  EXPECT_GT(half, 600);
  EXPECT_LT(half, 900);
  Frames(16);
  EXPECT_FALSE(Bar().numaddflag);
  EXPECT_EQ(Bar().moneylabel->text, "1,200");
  // The trail fades once the flight is over.
  Frames(30);
  EXPECT_EQ(effect.particlesys->particleCount(), 0);
}

TEST_F(TopBarTest, LowTierJumpsOnLandingAndWorstChangesAtOnce) {
  Open(Quality::Low);
  Prefs().AddDiamod(5, true);
  Hub().enable_effectui(ScreenLow(), 1);
  ASSERT_TRUE(Hub().effectui->showeffect);
  EXPECT_EQ(Bar().diamondlabel->text, "20");
  for (int i = 0; i < 300 && Hub().effectui->showeffect; ++i) Frames(1);
  EXPECT_FALSE(Bar().numaddflag);
  EXPECT_EQ(Bar().diamondlabel->text, "25");

  GlobalInf::currentQuality = Quality::Worst;
  Prefs().AddDiamod(5, true);
  EXPECT_EQ(Bar().diamondlabel->text, "30");
  Hub().enable_effectui(ScreenLow(), 1);
  EXPECT_FALSE(Hub().effectui->showeffect);
}

// A menu state change clears the trail; the flight still lands and refreshes the bar.
TEST_F(TopBarTest, AStateChangeClearsTheTrailButTheFlightLands) {
  Open(Quality::High);
  Prefs().AddEnergy(5, true);
  Hub().enable_effectui(ScreenLow(), 2);
  Frames(10);
  Hub().enable_chargeui(2);
  EXPECT_EQ(Hub().effectui->particlesys->particleCount(), 0);
  EXPECT_FALSE(Hub().effectui->particlesys->isPlaying());
  for (int i = 0; i < 300 && Hub().effectui->showeffect; ++i) Frames(1);
  Frames(40);
  EXPECT_EQ(Bar().energylabel->text, "35/30");
}

class ExchangeTest : public TopBarTest {
 protected:
  // The stored values, the regeneration anchored `ago` seconds back, the energy tab open.
  void Shop(int diamonds, int energy, int maxenergy, int raises, int64_t ago = 0) {
    PrefsKeys::Set(PrefsKeys::diamond, diamonds);
    PrefsKeys::Set(PrefsKeys::energy, energy);
    PrefsKeys::Set(PrefsKeys::maxenergy, maxenergy);
    PrefsKeys::Set(PrefsKeys::energylimittimes, raises);
    PrefsKeys::Set(PrefsKeys::energystarttime,
                   std::to_string(engine::Clock::LocalTicks() - ago * engine::Clock::kTicksPerSecond));
    Open(Quality::Worst);  // the numbers change at once
    Hub().enable_chargeui(2);
    Frames(1);
  }
  static ChargeUI& Panel() { return *Hub().chargeui; }
  static void Tap(int item) {
    Panel().OnClickbuyenergyBtn(Panel().energyitems[static_cast<size_t>(item)].get());
  }
  static bool TabShown(int tab) { return Panel().chargeitemobj[static_cast<size_t>(tab)]->activeSelf(); }
};

TEST_F(ExchangeTest, EnergyForDiamondsAndTooFewDiamonds) {
  const struct {
    int item, diamonds, energy;
    int wantdiamonds, wantenergy, wanttab;
  } cases[] = {
      {0, 3, 20, 2, 21, 2},                        // +1 for 1
      {1, 5, 20, 0, 25, 2},                        // +5 for 5, the last diamonds
      {1, 4, 20, 4, 20, 1},                        // short: nothing changes, the diamonds tab
      {0, 0, 30, 0, 30, 1}, {0, 1, 30, 0, 31, 2},  // past the cap
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item * 100 + c.diamonds);
    Shop(c.diamonds, c.energy, 30, 0);
    ASSERT_TRUE(TabShown(2));
    Tap(c.item);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), c.wantdiamonds);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), c.wantenergy);
    EXPECT_TRUE(TabShown(c.wanttab));
    EXPECT_EQ(Panel().isenergy, c.wanttab == 2);
    EXPECT_EQ(Bar().diamondlabel->text, std::to_string(c.wantdiamonds));
  }
  // At 31 of 30 nothing counts down and the countdown is empty.
  Frames(2);
  EXPECT_EQ(Panel().energylabel->text, "31/30");
  EXPECT_FALSE(Panel().calenergy);
  EXPECT_EQ(Panel().timelabel->text, "");
  EXPECT_FALSE(Bar().calenergyflag);
}

TEST_F(ExchangeTest, ThreeCapRaisesThenTheItemIsGone) {
  Shop(100, 30, 30, 0);
  EXPECT_EQ(Panel().spendlimitlabel->text, "10");
  EXPECT_EQ(Panel().limittimesflag->spriteName, "CZ_0_3");
  for (int price : {10, 20, 50}) {
    const int before = PrefsKeys::Get(PrefsKeys::diamond);
    Tap(2);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), before - price);
  }
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), 20);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::maxenergy), 60);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energylimittimes), 3);
  EXPECT_EQ(Bar().energylabel->text, "30/60");
  // The raise item is hidden and the other two stand at +-0.165 of the frame.
  EXPECT_EQ(Panel().item3wi->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(Panel().item1an->relativeOffset.x, -0.165f);
  EXPECT_FLOAT_EQ(Panel().item2an->relativeOffset.x, 0.165f);
  EXPECT_NEAR(Panel().energyitems[0]->transform()->localPosition().x, -0.165f * 580.0f, 0.5f);
  EXPECT_NEAR(Panel().energyitems[1]->transform()->localPosition().x, 0.165f * 580.0f, 0.5f);
  // A fourth raise is refused without a change, even with diamonds enough.
  Tap(2);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), 20);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::maxenergy), 60);
  EXPECT_TRUE(TabShown(2));
  // Raising the cap from a full bar started the regeneration.
  EXPECT_TRUE(Panel().calenergy);
}

TEST_F(ExchangeTest, ARaiseShortOfDiamondsChangesNothing) {
  Shop(19, 30, 40, 1);
  EXPECT_EQ(Panel().spendlimitlabel->text, "20");
  EXPECT_EQ(Panel().limittimesflag->spriteName, "CZ_1_3");
  Tap(2);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), 19);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::maxenergy), 40);
  EXPECT_TRUE(TabShown(1));
  // Any other button name does nothing.
  Panel().OnClickbuyenergyBtn(Panel().closebtn.get());
  Panel().OnClickbuyenergyBtn(nullptr);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), 19);
}

// The countdown follows the bar's regeneration while the energy tab shows and energy is short.
TEST_F(ExchangeTest, TheCountdownFollowsTheBar) {
  Shop(0, 25, 30, 0, 1);
  Frames(1);
  EXPECT_EQ(Panel().timelabel->text, "Next Power : 4:59");
  Frames(61);
  EXPECT_EQ(Panel().timelabel->text, "Next Power : 4:58");
  // The close button pops back to the main menu.
  Panel().clickclose(nullptr);
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_EQ(Back().curstate, MenuUIState::mainui);
}

}  // namespace
