#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/ui/Label.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/UplineUI.h"
#include "tests/menus/MenuFixture.h"

namespace {

using menutest::MenuTest;

constexpr int64_t kSecond = engine::Clock::kTicksPerSecond;

std::string Ticks(int64_t ticks) {
  return std::to_string(ticks);
}

TEST_F(MenuTest, EnergyCatchesUpAndRegenerates) {
  const int64_t now = engine::Clock::LocalTicks();
  PrefsKeys::Set(PrefsKeys::energy, 20);
  PrefsKeys::Set(PrefsKeys::energystarttime, Ticks(now - 650 * kSecond));
  Enter(0);
  Frames(2);
  UplineUI& bar = *Hub().uplineui;
  // 650 s away: two points, 50 s into the third, the anchor moved to the start of it.
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 22);
  EXPECT_TRUE(bar.calenergyflag);
  EXPECT_EQ(bar.caltime, 250);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energystarttime), Ticks(now - 50 * kSecond));
  EXPECT_EQ(bar.energylabel->text, "22/30");

  // The countdown's end adds a point and anchors the next one now.
  bar.caltime = 2;
  Frames(125);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 23);
  EXPECT_EQ(bar.caltime, 300);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energystarttime), Ticks(now));
}

TEST_F(MenuTest, EnergyAtOrPastTheCapStopsTheCountdown) {
  PrefsKeys::Set(PrefsKeys::energy, 28);
  PrefsKeys::Set(PrefsKeys::energystarttime, Ticks(engine::Clock::LocalTicks()));
  Enter(0);
  Frames(2);
  UplineUI& bar = *Hub().uplineui;
  ASSERT_TRUE(bar.calenergyflag);
  MenuPlayerprefs::instance->AddEnergy(6, false);  // bought: 34 of 30
  EXPECT_FALSE(bar.calenergyflag);
  bar.caltime = 1;
  Frames(120);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 34);
  // Spending below the cap starts it again.
  EXPECT_TRUE(MenuPlayerprefs::instance->DecEnergy(10));
  EXPECT_TRUE(bar.calenergyflag);
  EXPECT_EQ(bar.caltime, 300);
}

TEST_F(MenuTest, TheDefaultAnchorFillsTheEnergy) {
  PrefsKeys::Set(PrefsKeys::energy, 5);  // anchor "1": years ago
  Enter(0);
  Frames(2);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 30);
  EXPECT_FALSE(Hub().uplineui->calenergyflag);
}

}  // namespace
