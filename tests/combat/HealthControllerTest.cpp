#include <gtest/gtest.h>

#include "combat/HealthController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

HealthController* Health(int maxhp, int def) {
  auto* h = engine::GameObject::Create("unit")->AddComponent<HealthController>();
  h->set_heal(heal_att{maxhp, def});
  return h;
}

}  // namespace

TEST(HealthController, PenetrationRule) {
  engine::Engine::Init(1);
  struct Case {
    int maxhp, armour, hurt, pen, removed;
  } cases[] = {
      {1000, 20, 40, 20, 40},  // equal: the hurt
      {1000, 20, 40, 30, 50},  // 10 over: + 100 / 10
      {1000, 20, 40, 10, 30},  // 10 under: armour takes 10
      {1000, 20, 5, 0, 10},    // fully absorbed: 1 % of the maximum
      {1000, 20, 7, 13, 10},   // 7 under with hurt 7
      {99, 20, 5, 0, 0},       // 1 % of 99 is nothing
  };
  for (const Case& c : cases) {
    HealthController* h = Health(c.maxhp, c.armour);
    EXPECT_FALSE(h->getDamage(c.hurt, c.pen));
    EXPECT_EQ(c.maxhp - h->CurrentHP, c.removed) << c.hurt << "/" << c.pen;
  }
  HealthController* h = Health(100, 0);
  EXPECT_TRUE(h->getDamage(100, 0));  // exactly 0 left is lethal
  EXPECT_EQ(h->CurrentHP, 0);
  EXPECT_TRUE(h->isdied);
  EXPECT_FALSE(h->isinit);
  EXPECT_TRUE(h->getDamage(1, 0));  // dead stays dead
  EXPECT_EQ(h->CurrentHP, 0);
  h->resetheal();
  EXPECT_TRUE(h->getDamage(1, 100000));  // a huge piercing value kills, never wraps into a heal
  EXPECT_EQ(h->CurrentHP, 0);
  h->resetheal();
  EXPECT_EQ(h->CurrentHP, 100);
  EXPECT_FALSE(h->isdied);
  engine::Engine::Shutdown();
}

TEST(HealthController, LowHealthStartsBelowThirtyPercent) {
  engine::Engine::Init(1);
  HealthController* h = Health(1000, 0);
  h->CurrentHP = 300;
  EXPECT_FALSE(h->check_lowhp());
  h->CurrentHP = 299;
  EXPECT_TRUE(h->check_lowhp());
  engine::Engine::Shutdown();
}
