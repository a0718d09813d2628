/*
 * Tests how the bullet and missile pools hand out projectiles. A pool keeps free ones in
 * disablelist and flying ones in enablelist; with nothing free, the quality tier and the kind of
 * request decide whether it clones its original, takes back one in flight or gives null. Fire
 * gates limit the rate on top of that, so some tests step frames or set the gate's flag by hand to
 * tell a closed gate from an empty pool.
 */
#include <functional>
#include <string>
#include <vector>

#include "combat/ai/AI_plane.h"
#include "combat/ai/Fri_AIController.h"
#include "tests/combat/CombatFixture.h"

namespace combattest {
namespace {

using engine::Vector3;

// How a request was met: grown is a new clone, oldest the projectile taken back from flight, none
// a null.
enum class Got { free, grown, oldest, none };

class PoolsTest : public CombatTest {
 protected:
  // Fills the pool's free list with n pre-made projectiles.
  template <class T>
  static void Premade(std::vector<engine::Ref<T>>& list, engine::GameObject* original, int n) {
    for (int i = 0; i < n; ++i) {
      // Cloned under the original's own parent, where the pool's later clones are also expected.
      engine::GameObject* go = engine::Instantiate(original, original->transform()->parent());
      list.emplace_back(go->GetComponent<T>());
    }
  }
};

// Handing out by pool, tier and state: one pre-made projectile, handed out and left in
// flight, then a second request with nothing free (gates opened in between).
TEST_F(PoolsTest, ByPoolTierAndState) {
  struct Case {
    std::string pool;
    Got weak, strong;
  };
  const std::vector<Case> cases = {
      {"player gun", Got::oldest, Got::grown},  {"friendly bullets", Got::none, Got::grown},
      {"missiles", Got::oldest, Got::grown},    {"missiles duo", Got::oldest, Got::grown},
      {"enemy bullets", Got::none, Got::grown}, {"enemy missiles", Got::oldest, Got::grown},
  };
  for (const Case& c : cases) {
    for (const char* tier : {"0", "100", "200", "300"}) {
      SCOPED_TRACE(c.pool + " tier " + tier);
      TearDown();
      SetUp();
      SetQualityTier(tier);
      // Compares text, which is right for these four values: "0" and "100" sort before "200". A
      // tier such as "1000" would sort there too.
      const bool strong = std::string(tier) >= "200";
      std::function<BulletController*()> get;
      std::function<size_t()> inflight;
      if (c.pool == "player gun") {
        Premade(bullets->disablelist, bullets->originalbullet.get(), 1);
        get = [this] { return bullets->GetplayerBullet(); };
        inflight = [this] { return bullets->enablelist.size(); };
      } else if (c.pool == "friendly bullets") {
        Premade(bullets->disablelist, bullets->originalbullet.get(), 1);
        // Uses the same lists as the player gun; only the request differs, and on a weak tier it
        // gives null where the player gun takes a bullet back.
        get = [this] { return bullets->GetBullet(); };
        inflight = [this] { return bullets->enablelist.size(); };
      } else if (c.pool.starts_with("missiles")) {
        Premade(missiles->disablelist, missiles->originalmissile.get(), 1);
        const bool duo = c.pool == "missiles duo";
        get = [this, duo] { return duo ? missiles->GetMissileduo() : missiles->GetMissile(); };
        inflight = [this] { return missiles->enablelist.size(); };
      } else if (c.pool == "enemy bullets") {
        Premade(npcbullets->disablelist, npcbullets->originalbullet.get(), 1);
        get = [this] { return npcbullets->GetBullet(); };
        inflight = [this] { return npcbullets->enablelist.size(); };
      } else {
        Premade(npcmissiles->disablelist, npcmissiles->originalmissile.get(), 1);
        get = [this] { return npcmissiles->GetMissile(); };
        inflight = [this] { return npcmissiles->enablelist.size(); };
      }
      BulletController* first = get();
      ASSERT_NE(first, nullptr);
      EXPECT_FALSE(first->gameObject()->activeSelf());
      // The pool hands the projectile out inactive. These two lines stand in for the shooter, and
      // the projectile must still count as flying after the frames below.
      first->isshot = true;
      first->gameObject()->SetActive(true);
      Frames(120);  // every gate open again
      BulletController* second = get();
      const Got want = strong ? c.strong : c.weak;
      switch (want) {
        case Got::grown:
          ASSERT_NE(second, nullptr);
          EXPECT_NE(second, first);
          EXPECT_EQ(second->transform()->parent(), first->transform()->parent());
          EXPECT_EQ(inflight(), 2u);
          break;
        case Got::oldest:
          EXPECT_EQ(second, first);
          EXPECT_EQ(inflight(), 1u);
          break;
        default:
          EXPECT_EQ(second, nullptr);
          EXPECT_EQ(inflight(), 1u);
          break;
      }
    }
  }
}

TEST_F(PoolsTest, BothListsEmptyOnWeakTierGiveNone) {
  SetQualityTier("100");
  // A weak tier does not clone, and there is no flying projectile to take back either.
  EXPECT_EQ(bullets->GetplayerBullet(), nullptr);
  EXPECT_EQ(missiles->GetMissile(), nullptr);
  EXPECT_EQ(npcmissiles->GetMissile(), nullptr);
}

// Gates open in the first frame whose accumulated frame time exceeds the interval.
TEST_F(PoolsTest, FireGatesCountWholeFrames) {
  struct Case {
    float interval;
    int framesPerShot;
  };
  // At 1/60 s a frame, 0.06 s lies between 3 frames (0.050) and 4 (0.067), so the gate opens on
  // the fourth; 0.09 s lies between 5 (0.083) and 6 (0.100). An interval of 0 is exceeded by a
  // single frame.
  for (const Case c : {Case{0.06f, 4}, Case{0.09f, 6}, Case{0.0f, 1}}) {
    SCOPED_TRACE(c.interval);
    bullets->intervaltime = c.interval;
    bullets->haveplayershot = false;
    bullets->playertimeshot = 0.0f;
    std::vector<int> shotFrames;
    for (int frame = 0; frame < 30; ++frame) {
      // The fighter asks after the pool's per-frame step.
      if (bulletmove* b = bullets->GetplayerBullet()) {
        shotFrames.push_back(frame);
        // Given back at once, so only the gate can refuse the next request.
        b->isshot = false;
        bullets->RecycleBullet(b);
      }
      Frames(1);
    }
    // A gap needs two shots, or the loop below would check nothing. The slowest case fires at
    // frames 0, 6, 12, 18 and 24.
    ASSERT_GE(shotFrames.size(), 2u);
    for (size_t i = 1; i < shotFrames.size(); ++i)
      EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], c.framesPerShot);
  }
}

// No frame passes between the requests, so each null comes from a gate closed by the request
// before it; the third succeeds because the player's gate is its own.
TEST_F(PoolsTest, OneFriendlyBulletPerGateAndPlayerGateApart) {
  EXPECT_NE(bullets->GetBullet(), nullptr);
  EXPECT_EQ(bullets->GetBullet(), nullptr);  // a second friendly shooter in the same frame
  EXPECT_NE(bullets->GetplayerBullet(), nullptr);
  EXPECT_EQ(bullets->GetplayerBullet(), nullptr);
}

TEST_F(PoolsTest, EnemyBulletsCapAtThirtyOneInFlight) {
  for (int i = 0; i < 40; ++i) {
    // Opens the gate each time, so that only the cap can refuse: i = 0 to 30 fill the 31 places,
    // and 31 to 39 get null.
    npcbullets->haveshot = false;
    bulletmove* b = npcbullets->GetBullet();
    if (i < 31) {
      ASSERT_NE(b, nullptr) << i;
    } else {
      EXPECT_EQ(b, nullptr) << i;
    }
  }
  EXPECT_EQ(npcbullets->enablelist.size(), 31u);
  bulletmove* done = npcbullets->enablelist[5].get();
  npcbullets->RecycleBullet(done);
  npcbullets->haveshot = false;
  // Recycling leaves 30 in flight and one free, and the free one is reused before a new clone is
  // made.
  EXPECT_EQ(npcbullets->GetBullet(), done);
}

TEST_F(PoolsTest, WeakTierEnemyMissileFromFlightClosesGate) {
  SetQualityTier("0");
  Premade(npcmissiles->disablelist, npcmissiles->originalmissile.get(), 1);
  ASSERT_NE(npcmissiles->GetMissile(), nullptr);
  // Opens the gate so that the second request reaches the flying missile. That path must close the
  // gate as well, or enemies could fire again in the same frame.
  npcmissiles->haveshot = false;
  ASSERT_NE(npcmissiles->GetMissile(), nullptr);
  EXPECT_TRUE(npcmissiles->haveshot);
}

// A missile taken back from flight on a weak tier leaves its old target's lock list and
// forgets its targets before its new shooter gets it.
TEST_F(PoolsTest, MissileFromFlightLetsGoOfItsOldTarget) {
  SetQualityTier("100");
  Premade(missiles->disablelist, missiles->originalmissile.get(), 1);
  engine::GameObject* go = Target("AIPlane", Vector3(0, 0, 3000));
  AI_plane* unit = go->AddComponent<AI_plane>();
  missilemove* m = missiles->GetMissile();
  m->isplayerbullet = true;
  // Both targets are set before shot, after which the lock is in place. No frame runs, so the
  // second request alone can end it.
  m->targetAI = unit;
  m->targetTra = go->transform();
  m->shot(600, 20, -1, 100.0f);
  ASSERT_EQ(unit->curaimmissilelist.size(), 1u);
  missilemove* again = missiles->GetMissile();
  ASSERT_EQ(again, m);
  EXPECT_TRUE(unit->curaimmissilelist.empty());
  EXPECT_FALSE(m->ishaveaim);
  EXPECT_EQ(m->targetAI.get(), nullptr);
  EXPECT_EQ(m->targetTra.get(), nullptr);
  EXPECT_EQ(m->targetai_fri.get(), nullptr);
}

}  // namespace
}  // namespace combattest
