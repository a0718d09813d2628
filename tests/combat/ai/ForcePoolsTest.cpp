#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "combat/HealthController.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/AI_plane.h"
#include "combat/ai/Fri_plane.h"
#include "combat/ai/FriendPool.h"
#include "combat/ai/UnitTemplates.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/DataAssets.h"
#include "foundation/DataController.h"
#include "tests/combat/CombatFixture.h"

namespace combattest {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

Attribute Att() {
  Attribute a;
  a.maxspeed = 150;
  a.curweapon = {20, 20, 200, 20, true};
  a.curhealatt = {500, 10};
  return a;
}

class ForcePoolsTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    UnitTemplates::Register();
    GlobalInf::centerpoint = Vector3::zero();
    GlobalInf::gamemode = TASKMODE::level;
    GlobalInf::gamefirst = false;
    GameObject* store = GameObject::Create("DataController");
    DataAssets::loadonwake = false;
    data = store->AddComponent<DataController>();
    DataAssets::loadonwake = true;
    data->DataAttribute = {Att()};
    enemy = GameObject::Create("AIPool")->AddComponent<AIPool>();
    enemy->planeParent = GameObject::Create("planes")->transform();
    enemy->shipParent = GameObject::Create("ships")->transform();
    enemy->buildingParent = GameObject::Create("buildings")->transform();
    friends = GameObject::Create("FriendPool")->AddComponent<FriendPool>();
    friends->planeparent = GameObject::Create("fplanes")->transform();
    friends->shipparent = GameObject::Create("fships")->transform();
    friends->buildingparent = GameObject::Create("fbuildings")->transform();
  }
  void TearDown() override {
    GlobalInf::gamemode = TASKMODE::level;
    CombatTest::TearDown();
  }
  static Transform* Rig(Vector3 pos, Quaternion rot = Quaternion::identity()) {
    GameObject* go = GameObject::Create("rig");
    go->transform()->SetPosition(pos);
    go->transform()->SetRotation(rot);
    return go->transform();
  }
  // Kills every unit and lets the death timers free their objects.
  void KillAll() {
    for (const auto& u : enemy->AIList) u->Setdied();
    for (const auto& u : friends->friendlist) u->Setdied();
    Frames(6 * 60);
  }

  DataController* data = nullptr;
  AIPool* enemy = nullptr;
  FriendPool* friends = nullptr;
};

// On the two lowest tiers a battle creates at most 4/3/3 enemy and 2/3/3 friendly objects per
// kind; free objects are reused by their template name, keeping their pool index.
TEST_F(ForcePoolsTest, ReuseAndCapsByTier) {
  struct Case {
    const char* tier;
    size_t planes, friplanes, ships;
  };
  for (const Case c :
       {Case{"0", 4, 2, 3}, Case{"100", 4, 2, 3}, Case{"200", 6, 6, 5}, Case{"300", 6, 6, 5}}) {
    SCOPED_TRACE(c.tier);
    TearDown();
    SetQualityTier(c.tier);
    SetUp();
    SetQualityTier(c.tier);
    enemy->init_aiplane(0, 6, Att(), nullptr);
    friends->init_friplane(0, 6, Att(), nullptr);
    enemy->init_aiship(1, 5, Att(), nullptr);
    EXPECT_EQ(enemy->AIList.size(), c.planes + c.ships);
    EXPECT_EQ(friends->friendlist.size(), c.friplanes);
    for (size_t i = 0; i < enemy->AIList.size(); ++i)
      EXPECT_EQ(enemy->AIList[i]->TypeIndex, static_cast<int>(i));
    KillAll();
    const AIController* first = enemy->AIList[0].get();
    enemy->init_aiplane(0, 6, Att(), nullptr);
    EXPECT_EQ(enemy->AIList.size(), c.planes + c.ships) << "reused, not created";
    EXPECT_EQ(enemy->AIList[0].get(), first);
    EXPECT_FALSE(first->isdie);
    EXPECT_EQ(enemy->AiPlane_num, static_cast<int>(c.planes));
    // A plane kind 0 request reuses only the first model; the challenge spawns reuse either.
    EXPECT_EQ(enemy->check_ai_name("F22_AI(Clone)"), -1);
  }
}

// Six wingmen take the six side offsets in random order, one each; the seventh starts over.
TEST_F(ForcePoolsTest, WingmenOffsetsWithoutReplacement) {
  engine::Random::InitState(4);
  Transform* rig = Rig({100, 900, 200});
  friends->creat_plane_random(rig, 6, 0);
  ASSERT_EQ(friends->friendlist.size(), 6u);
  std::multiset<int> offsets;
  for (const auto& u : friends->friendlist) {
    const Vector3 local = rig->InverseTransformPoint(u->transform()->position());
    offsets.insert(static_cast<int>(std::lround(local.x)));
    EXPECT_GE(local.z, 0.0f);
    EXPECT_LE(local.z, 250.0f);
    EXPECT_NEAR(Vector3::Angle(u->transform()->forward(), rig->forward()), 0.0f, 0.01f);
  }
  EXPECT_EQ(offsets, (std::multiset<int>{-600, -300, -10, 10, 300, 600}));
  friends->creat_plane_random(rig, 1, 0);
  EXPECT_EQ(friends->friendlist.size(), 7u);
}

// Enemy fighters come 3000 ahead head-on (or behind when they respawn), the centre anchoring
// them when the player is far out; the first battle puts them beside the player.
TEST_F(ForcePoolsTest, SpawnPlacements) {
  Transform* rig = Rig({0, 1000, 0});
  enemy->creat_plane_random(rig, 3, 0);
  for (const auto& u : enemy->AIList) {
    const Vector3 p = u->transform()->position();
    EXPECT_NEAR(p.z, 3000.0f, 0.01f);
    EXPECT_LE(std::fabs(p.x), 1000.0f);
    EXPECT_GE(p.y, 1450.0f);
    EXPECT_LE(p.y, 1630.0f);
    EXPECT_NEAR(Vector3::Angle(u->transform()->forward(), Vector3::back()), 0.0f, 0.01f);
  }
  KillAll();
  enemy->aiplane_reset(rig);
  for (const auto& u : enemy->AIList) {
    EXPECT_TRUE(u->gameObject()->activeSelf());
    EXPECT_NEAR(u->transform()->position().z, -3000.0f, 0.01f);
  }
  // Far out: anchored at the centre, 3000 along the player's heading.
  Transform* far = Rig({0, 1000, 6000});
  EXPECT_NEAR(enemy->Cal_Pos(*far).z, 3000.0f, 0.01f);
  EXPECT_NEAR(enemy->Cal_Pos_back(*far).z, 3000.0f, 0.01f);
  GlobalInf::gamefirst = true;
  enemy->creat_plane_random(rig, 1, 0);
  const Vector3 guide = enemy->AIList.back()->transform()->position();
  EXPECT_NEAR(guide.x, 100.0f, 0.01f);
  EXPECT_NEAR(guide.y, 1050.0f, 0.01f);
  GlobalInf::gamefirst = false;
}

// The aim lock takes the nearest live enemy within 30 degrees of the nose and the fight
// distance in front of the camera, and drops it beyond either.
TEST_F(ForcePoolsTest, AimLock) {
  Transform* player = Rig({0, 1000, 0});
  camera->transform()->SetPosition({0, 1000, -20});
  enemy->initinfo(1500.0f, player);
  const Vector3 places[] = {{0, 1000, 1200}, {300, 1000, 800}, {900, 1000, 600}, {0, 1000, 2000}};
  enemy->init_aiplane(0, 4, Att(), nullptr);
  for (size_t i = 0; i < 4; ++i) {
    enemy->AIList[i]->transform()->SetPosition(places[i]);
    enemy->AIList[i]->AIspeed = 0.0f;
    enemy->AIList[i]->maincam = camera;
    enemy->AIList[i]->enabled = false;
  }
  enemy->setCurAim();
  // Unit 2 is nearest but 56 degrees off the nose, unit 3 is beyond the fight distance.
  EXPECT_EQ(enemy->curaimAI.get(), enemy->AIList[1].get());
  enemy->AIList[1]->transform()->SetPosition({0, 1000, 1700});
  enemy->checkAIM();
  EXPECT_FALSE(enemy->curaimAI);
  enemy->setCurAim();
  EXPECT_EQ(enemy->curaimAI.get(), enemy->AIList[0].get());
  enemy->AIList[0]->Setdied();
  enemy->checkAIM();
  EXPECT_FALSE(enemy->curaimAI);
  // Behind the camera: no lock.
  enemy->AIList[1]->transform()->SetPosition({0, 1000, 300});
  camera->transform()->SetPosition({0, 1000, 500});
  enemy->setCurAim();
  EXPECT_FALSE(enemy->curaimAI);
  camera->transform()->SetPosition({0, 1000, -20});
  enemy->setCurAim();
  EXPECT_EQ(enemy->curaimAI.get(), enemy->AIList[1].get());
}

struct FeedCase {
  const char* name;
  bool enemyPool;  // AIPool::check_fightinfo, else FriendPool::check_fightinfo
  AI_TYPE victim;
  int killer;  // pool index of the killer, -1 the player
  int victimindex;
  bool ffa;
  const char* text;
};

// The kill-feed lines of a challenge, with the killers and victims they name.
TEST_F(ForcePoolsTest, KillFeedLines) {
  GlobalInf::gamemode = TASKMODE::chanllenge;
  // Enemy units 0..4: fighter, tower, warship, command post, fighter; friendly the same kinds.
  const AI_TYPE kinds[] = {AI_TYPE::aiplane, AI_TYPE::aihgtw, AI_TYPE::aiship, AI_TYPE::aiboss,
                           AI_TYPE::aiplane};
  for (AI_TYPE k : kinds) {
    AIController* e = GameObject::Create("e")->AddComponent<AIController>();
    e->ai_type = k;
    enemy->AIList.emplace_back(e);
    Fri_AIController* f = GameObject::Create("f")->AddComponent<Fri_AIController>();
    f->fri_type = k;
    friends->friendlist.emplace_back(f);
  }
  const std::string a0 = GlobalInf::ai_names[0], a4 = GlobalInf::ai_names[4], f0 = GlobalInf::fri_names[0],
                    f4 = GlobalInf::fri_names[4];
  const std::vector<FeedCase> cases = {
      {"player kills a fighter", false, AI_TYPE::aiplane, -1, 4, false,
       "[00FF00]you[-] kill [FF0000]NAME_A4[-]"},
      {"player, tower", false, AI_TYPE::aibunker, -1, 1, false, "[00FF00]you[-] destroyed [FF0000]Tower[-]"},
      {"player, warship", false, AI_TYPE::aiship, -1, 2, false,
       "[00FF00]you[-] destroyed [FF0000]Warship[-]"},
      {"player, base", false, AI_TYPE::aiboss, -1, 3, false, "[00FF00]you[-] destroyed the enemy base"},
      {"player in a free-for-all", true, AI_TYPE::aiplane, -1, 4, true,
       "[00FF00]you[-] kill [FF0000]NAME_A4[-]"},
      {"friend kills a fighter", false, AI_TYPE::aiplane, 0, 4, false,
       "[0000FF]NAME_F0[-] kill [FF0000]NAME_A4[-]"},
      {"friendly tower, tower", false, AI_TYPE::aihgtw, 1, 1, false,
       "[0000FF]Tower[-] destroyed [FF0000]Tower[-]"},
      {"friendly warship, warship", false, AI_TYPE::aiship, 2, 2, false,
       "[0000FF]Warship[-] destroyed [FF0000]Warship[-]"},
      {"friendly base, base", false, AI_TYPE::building, 3, 3, false, " destroyed the enemy base"},
      {"enemy kills the player", true, AI_TYPE::aiplane, 0, -1, false,
       "[FF0000]NAME_A0[-] kill [00FF00]you[-]"},
      {"enemy kills a friend", true, AI_TYPE::aiplane, 4, 0, false,
       "[FF0000]NAME_A4[-] kill [0000FF]NAME_F0[-]"},
      {"enemy tower, tower", true, AI_TYPE::aibunker, 1, 1, false,
       "[FF0000]Tower[-] destroyed [0000FF]Tower[-]"},
      {"enemy warship, warship", true, AI_TYPE::aiship, 2, 2, false,
       "[FF0000]Warship[-] destroyed [0000FF]Warship[-]"},
      {"enemy base, base", true, AI_TYPE::smallbuild, 3, 3, false, " destroyed your base"},
      {"free-for-all", true, AI_TYPE::aiplane, 0, 4, true, "[FF0000]NAME_A0[-] kill [FF0000]NAME_A4[-]"},
  };
  auto names = [&](std::string t) {
    for (auto [key, value] : {std::pair{"NAME_A0", a0}, {"NAME_A4", a4}, {"NAME_F0", f0}, {"NAME_F4", f4}}) {
      for (size_t at; (at = t.find(key)) != std::string::npos;) t.replace(at, std::string(key).size(), value);
    }
    return t;
  };
  for (const FeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    GlobalInf::isInternalInjury = c.ffa;
    const std::string line = c.enemyPool ? enemy->check_fightinfo(c.victim, c.killer, c.victimindex)
                                         : friends->check_fightinfo(c.victim, c.killer, c.victimindex);
    EXPECT_EQ(line, names(c.text));
  }
  GlobalInf::isInternalInjury = false;
  // The tallies: enemy fighter 4 killed a friendly fighter; friendly tower 1 a tower.
  EXPECT_EQ(enemy->AIList[4]->fightinfo->killnum_plane, 1);
  EXPECT_EQ(friends->friendlist[1]->fightinfo->killnum_build, 1);
  // Bad indices change nothing and write nothing.
  for (int bad : {-2, -3, 5, 99}) {
    EXPECT_EQ(enemy->check_fightinfo(AI_TYPE::aiplane, bad, 0), "");
    EXPECT_EQ(friends->check_fightinfo(AI_TYPE::aiplane, bad, 0), "");
  }
  // Call signs repeat past the 20 names.
  for (int i = 0; i < 20; ++i) {
    AIController* e = GameObject::Create("e")->AddComponent<AIController>();
    enemy->AIList.emplace_back(e);
  }
  EXPECT_EQ(enemy->check_fightinfo(AI_TYPE::aiplane, 23, -1),
            "[FF0000]" + GlobalInf::ai_names[3] + "[-] kill [00FF00]you[-]");
  // A campaign level keeps the tallies but writes no line.
  GlobalInf::gamemode = TASKMODE::level;
  EXPECT_EQ(enemy->check_fightinfo(AI_TYPE::aiplane, 0, -1), "");
  EXPECT_EQ(enemy->AIList[0]->fightinfo->killnum_plane, 3);
}

// A unit dies once per life: the killer is credited once, however many hits follow.
TEST_F(ForcePoolsTest, OneCreditPerLife) {
  friends->init_friplane(0, 1, Att(), nullptr);
  enemy->init_aiplane(0, 1, Att(), nullptr);
  for (int i = 0; i < 5; ++i) enemy->AIList[0]->GetDamage(10000, 0, 0, true);
  EXPECT_EQ(friends->friendlist[0]->fightinfo->killnum_plane, 1);
  EXPECT_EQ(enemy->AIList[0]->fightinfo->diednum, 1);
}

// Unknown unit kinds, attributes and short placement lists are skipped with one line naming the
// battle and the index.
TEST_F(ForcePoolsTest, BadRequestsAreSkipped) {
  GlobalInf::CurrentLevel = 7;
  data->DataNPC = {{0, 0, 0, 0}, {1, 0, 0, 5}, {2, 7, 0, 0}, {3, 1, 9, 0}};
  struct Case {
    NPC_ID_num request;
    const char* says;
  };
  const std::vector<Case> cases = {
      {{12, 1, {}}, "level 7: unit 12 is not in the unit table"},
      {{1, 1, {}}, "level 7: attribute 5 is not in the attribute table"},
      {{2, 1, {}}, "level 7: unit 2 has unit type 7"},
      {{3, 1, {}}, "level 7: warship kind 9 has no template"},
      {{0, 3, {{{0, 900, 0}, {0, 0, 0}}}}, "level 7: an enemy fighter group needs 3 placements but has 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    engine::LogCapture log;
    enemy->creat_AI(c.request);
    friends->creat_AI_Fri(c.request);
    EXPECT_TRUE(log.Contains(c.says)) << log.text();
    EXPECT_TRUE(enemy->AIList.empty());
    EXPECT_TRUE(friends->friendlist.empty());
  }
  GlobalInf::CurrentLevel = 0;
}

}  // namespace
}  // namespace combattest
