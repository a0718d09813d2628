/*
 * Checks which requests the effect pool grants and how effects find their way back to it. A
 * request names a kind and yields an inactive effect, or null when the quality tier, the speed
 * smoke flag or the time gate of that kind refuses it. A granted effect returns through
 * RecycleEffect or by itself once its time is up. The fixture empties the ready lists, so a first
 * grant has to make a new object.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/combat/CombatFixture.h"

namespace combattest {
namespace {

class EffectPoolTest : public CombatTest {};

// With nothing pre-made, which kinds a request gets, by tier (speed smoke on and off).
TEST_F(EffectPoolTest, KindsByTier) {
  struct Case {
    const char* tier;
    bool speedsmoke;
    bool want[9];  // by EFFECTTYPE value
  };
  // The smoke flag matters only for kind 1, as the two rows for tier 200 show. Tier 100 still
  // grants kinds 3 and 7.
  const std::vector<Case> cases = {
      {"0", true, {false, false, false, false, false, false, false, false, false}},
      {"100", true, {false, false, false, true, false, false, false, true, false}},
      {"200", false, {true, false, true, true, true, true, true, true, true}},
      {"200", true, {true, true, true, true, true, true, true, true, true}},
      {"300", true, {true, true, true, true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tier) + (c.speedsmoke ? " smoke" : ""));
    // A fresh engine and pool per row keep time gates and returned effects from leaking into the
    // next one. SetUp selects tier 200 itself, so the row's own tier has to be set after it.
    TearDown();
    SetUp();
    SetQualityTier(c.tier);
    GlobalInf::ishavespeedsmoke = c.speedsmoke;
    for (int kind = 0; kind < 9; ++kind) {
      SCOPED_TRACE(kind);
      Effectobj* e = effects->GetEffectObj(kind);
      EXPECT_EQ(e != nullptr, c.want[kind]);
      if (e) {
        EXPECT_EQ(e->cureffecttype, static_cast<EFFECTTYPE>(kind));
        EXPECT_FALSE(e->gameObject()->activeSelf());
      }
    }
  }
  // The fixture does not reset this flag, so it must be cleared here for the cases that follow.
  GlobalInf::ishavespeedsmoke = false;
}

TEST_F(EffectPoolTest, WorstTierRefusesEvenPreMadeDeathExplosions) {
  SetQualityTier("0");
  engine::GameObject* go = engine::Instantiate(effects->dieexplosion.get(), effects->transform());
  // A ready copy is put in by hand, so the null below can only come from the tier and not from an
  // empty list.
  effects->dieexplosion_disablelist.emplace_back(go->GetComponent<Effectobj>());
  EXPECT_EQ(effects->GetEffectObj(static_cast<int>(EFFECTTYPE::diedexplosion)), nullptr);
}

TEST_F(EffectPoolTest, OneSplashPerGate) {
  effects->watertimelimit = 0.1f;
  const int water = static_cast<int>(EFFECTTYPE::bulletwater);
  EXPECT_NE(effects->GetEffectObj(water), nullptr);
  EXPECT_EQ(effects->GetEffectObj(water), nullptr);  // a second bullet in the same frame
  EXPECT_NE(effects->GetEffectObj(static_cast<int>(EFFECTTYPE::bulletterrain)), nullptr);  // its own gate
  // The wait must be longer than the limit: six frames make 0.1 s and are still refused, the
  // seventh makes about 0.117 s and opens the gate.
  Frames(6);  // 0.1 s: not exceeded yet
  EXPECT_EQ(effects->GetEffectObj(water), nullptr);
  Frames(1);
  EXPECT_NE(effects->GetEffectObj(water), nullptr);
}

TEST_F(EffectPoolTest, TimedEffectReturnsInTheFirstFrameAfterItsTime) {
  Effectobj* e = effects->GetEffectObj(static_cast<int>(EFFECTTYPE::missileExplosion));
  ASSERT_NE(e, nullptr);
  e->limitedtime = 0.5f;
  e->showeffect();
  EXPECT_TRUE(e->gameObject()->activeSelf());
  Frames(30);  // exactly 0.5 s (within rounding)
  // Rounding may put the end of 0.5 s on either side of frame 30, so the state is checked only
  // after frame 31.
  Frames(1);
  EXPECT_FALSE(e->gameObject()->activeSelf());
  EXPECT_FALSE(e->isshow);
  EXPECT_TRUE(effects->missileexplosion_enablelist.empty());
  ASSERT_EQ(effects->missileexplosion_disablelist.size(), 1u);
  EXPECT_EQ(effects->missileexplosion_disablelist[0].get(), e);
  EXPECT_EQ(e->transform()->parent(), effects->transform());
}

TEST_F(EffectPoolTest, ReturnTwiceChangesNothing) {
  const int smoke = static_cast<int>(EFFECTTYPE::lowhpsmoke_ship);
  Effectobj* e = effects->GetEffectObj(smoke);
  ASSERT_NE(e, nullptr);
  e->gameObject()->SetActive(true);
  effects->RecycleEffect(smoke, e);
  engine::LogCapture log;
  // A second entry for the same object would let two later requests share one effect.
  effects->RecycleEffect(smoke, e);
  EXPECT_EQ(effects->lowhpsmoke_ship_disablelist.size(), 1u);
  // The message is expected in debug builds only, so the check compares with the build flag.
  EXPECT_EQ(log.Contains("not in use"), engine::Debug::isDebugBuild);
  // Handed out once, not twice.
  EXPECT_EQ(effects->GetEffectObj(smoke), e);
  EXPECT_NE(effects->GetEffectObj(smoke), e);
  effects->RecycleEffect(42, e);  // no such kind
}

TEST_F(EffectPoolTest, ImpactKindsStayWhereTheyWereWhenReturned) {
  engine::GameObject* holder = engine::GameObject::Create("holder");
  const int water = static_cast<int>(EFFECTTYPE::bulletwater);
  Effectobj* e = effects->GetEffectObj(water);
  // Impact effects keep the parent they were given, unlike the missile explosion above, which goes
  // back under the pool.
  e->transform()->SetParent(holder->transform());
  effects->RecycleEffect(water, e);
  EXPECT_EQ(e->transform()->parent(), holder->transform());
  EXPECT_FALSE(e->gameObject()->activeSelf());
}

}  // namespace
}  // namespace combattest
