#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "bench/AllocationCounter.h"
#include "combat/EffectPool.h"
#include "combat/NPCbulletpool.h"
#include "combat/NPCmissilepool.h"
#include "combat/PoolLists.h"
#include "combat/QualityTier.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/AI_plane.h"
#include "combat/ai/Fri_plane.h"
#include "combat/ai/FriendPool.h"
#include "combat/bulletpool.h"
#include "combat/missilepool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"

namespace {

using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kProjectiles = 300;

// Keeps the battle's projectiles at 300 in flight: what the units fire, topped up with
// player-side bullets and missiles from random points of the battle area.
class TopUp : public engine::Behaviour {
 public:
  void Update() override {
    // As a challenge does, the fallen player is back 5 s later.
    if (plane_smothfollow* player = plane_smothfollow::instance) {
      dead_ = player->isdied ? dead_ + engine::Time::deltaTime : 0.0f;
      if (dead_ > 5.0f) player->Reset_posrot();
    }
    for (int guard = 0; InFlight() < kProjectiles && guard < kProjectiles; ++guard) {
      const bool missile = missilepool::instance->enablelist.size() < 60;
      const Vector3 from(engine::Random::Range(-2500.0f, 2500.0f), engine::Random::Range(300.0f, 1500.0f),
                         engine::Random::Range(-2500.0f, 2500.0f));
      const Vector3 dir = Vector3(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-0.3f, 0.1f),
                                  engine::Random::Range(-1.0f, 1.0f))
                              .normalized();
      // The top-up takes only spare projectiles, leaving the units theirs.
      if (missile) {
        if (missilepool::instance->disablelist.size() < 20) break;
        missilemove* m = missilepool::instance->GetMissile();
        if (!m) break;
        m->transform()->SetPosition(from);
        m->transform()->SetForward(dir);
        m->isplayerbullet = true;
        m->shot(100, 10, -1, 200.0f);
      } else {
        if (bulletpool::instance->disablelist.size() < 20) break;
        bulletpool::instance->haveshot = false;
        bulletmove* b = bulletpool::instance->GetBullet();
        if (!b) break;
        b->transform()->SetPosition(from);
        b->isplayerbullet = true;
        b->movespeed = 600.0f;
        b->endpos = from + dir * 100.0f;
        b->shot(10, 10, -1, true);
      }
    }
  }
  static size_t InFlight() {
    size_t n = bulletpool::instance->enablelist.size() + missilepool::instance->enablelist.size();
    if (NPCbulletpool::instance) n += NPCbulletpool::instance->enablelist.size();
    if (NPCmissilepool::instance) n += NPCmissilepool::instance->enablelist.size();
    return n;
  }

 private:
  float dead_ = 0.0f;
};

// The battle scene of campaign level 1 (headless, nothing drawn), its forces replaced by 40
// units through the pools: 20 enemy and 10 friendly fighters, 4 warships and 6 buildings, all
// too sturdy to fall, so every measured frame is a steady one.
void BuildBattle(int tier) {
  engine::PlayerPrefs::DeleteAll();
  PrefsKeys::Set(PrefsKeys::gamefirst, 0);
  SetQualityTier(std::to_string(tier));
  DataAssets::SetFolder(std::filesystem::path(TIDEWING_EXECUTABLE).parent_path() / "assets");
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::CurrentLevel = 1;
  GlobalInf::gamefirst = false;
  GlobalInf::CurPlayerAtt.planeindex = 8;
  GlobalInf::CurPlayerAtt.curheal = {1000000, 100};
  engine::Engine::Init(1);
  RegisterGameScenes();
  engine::SceneManager::LoadScene(2);
  for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
  AIPool* enemy = AIPool::instance;
  FriendPool* friends = FriendPool::instance;
  enemy->DisableAllAI();
  friends->DisableAllFri();
  Attribute att;
  att.maxspeed = 160;
  att.curweapon = {20, 20, 100, 20, true};
  att.curhealatt = {100000000, 50};
  auto ring = [](int n, float radius, float height) {
    std::vector<PosRot> points;
    for (int i = 0; i < n; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
      points.push_back(
          {{std::cos(a) * radius, height, std::sin(a) * radius}, {0, static_cast<float>(i * 37), 0}});
    }
    return points;
  };
  const auto fighters = ring(20, 1500.0f, 900.0f);
  const auto wingmen = ring(10, 1200.0f, 1000.0f);
  const auto ships = ring(4, 2000.0f, 0.0f);
  const auto buildings = ring(6, 2600.0f, 0.0f);
  enemy->init_aiplane(0, 10, att, &fighters);
  std::vector<PosRot> second(fighters.begin() + 10, fighters.end());
  enemy->init_aiplane(1, 10, att, &second);
  enemy->init_aiship(1, 4, att, &ships);
  enemy->init_build(7, 6, att, &buildings);
  friends->init_friplane(0, 10, att, &wingmen);
  // Room for the peaks of a long battle, so that no list grows while it is measured: the
  // pools' lists, a stock of missile explosions (100 missiles end every few seconds) and of decoy
  // flares.
  for (auto* list : {&bulletpool::instance->enablelist, &bulletpool::instance->disablelist,
                     &NPCbulletpool::instance->enablelist, &NPCbulletpool::instance->disablelist})
    list->reserve(512);
  for (auto* list : {&missilepool::instance->enablelist, &missilepool::instance->disablelist,
                     &NPCmissilepool::instance->enablelist, &NPCmissilepool::instance->disablelist})
    list->reserve(512);
  EffectPool* fx = EffectPool::instance;
  for (auto* list :
       {&fx->wartereffect_enablelist, &fx->watereffect_disablelist, &fx->terrainsmoke_enablelist,
        &fx->terrainsmoke_disablelist, &fx->missileexplosion_enablelist, &fx->missileexplosion_disablelist,
        &fx->youdaodan_enablelist, &fx->youdaodan_disablelist, &fx->lowhpsmoke_enablelist,
        &fx->lowhpsmoke_disablelist, &fx->lowhpsmoke_ship_enablelist, &fx->lowhpsmoke_ship_disablelist,
        &fx->lowhpsmoke_build_enablelist, &fx->lowhpsmoke_build_disablelist, &fx->dieexplosion_enablelist,
        &fx->dieexplosion_disablelist, &fx->dieexplosion_ship_enablelist, &fx->dieexplosion_ship_disablelist})
    list->reserve(512);
  auto stock = [fx](engine::GameObject* original, EffectPool::List& free, int n) {
    for (int i = 0; i < n; ++i) {
      engine::GameObject* e = engine::Instantiate(original, fx->transform());
      e->SetActive(false);
      free.emplace_back(e->GetComponent<Effectobj>());
    }
  };
  stock(fx->missileexplosion.get(), fx->missileexplosion_disablelist, 200);
  stock(fx->youdaodan.get(), fx->youdaodan_disablelist, 60);
  for (int i = 0; i < 300; ++i) {
    bulletpool::instance->disablelist.emplace_back(pool::Grow<bulletmove>(
        bulletpool::instance->originalbullet.get(), bulletpool::instance->transform()));
  }
  for (int i = 0; i < 120; ++i) {
    missilepool::instance->disablelist.emplace_back(pool::Grow<missilemove>(
        missilepool::instance->originalmissile.get(), missilepool::instance->transform()));
  }
  // Every fighter has dropped its flares once, as a long battle would have seen.
  for (const auto& u : enemy->AIList)
    if (auto* p = dynamic_cast<AI_plane*>(u.get())) p->youdaodanfire();
  for (const auto& u : friends->friendlist)
    if (auto* p = dynamic_cast<Fri_plane*>(u.get())) p->youdaodanfire();
  engine::GameObject::Create("topup")->AddComponent<TopUp>();
  for (int i = 0; i < 3600; ++i) engine::Engine::RunFrame(kFrame);  // well into the steady state
}

// One battle frame, game logic only: 40 units flying, choosing targets and firing, both pools'
// passes with the HUD and radar, and 300 projectiles in flight. Argument: the quality tier
// (Medium and High: the two lowest tiers cap a battle at 12 units).
void BM_BattleFrameFortyUnits(benchmark::State& state) {
  BuildBattle(static_cast<int>(state.range(0)));
  uint64_t frames = 0;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    engine::Engine::RunFrame(kFrame);
    ++frames;
  }
  const uint64_t allocations = bench::AllocationCount() - before;
  state.counters["units"] =
      static_cast<double>(AIPool::instance->AIList.size() + FriendPool::instance->friendlist.size());
  state.counters["in_flight"] = static_cast<double>(TopUp::InFlight());
  state.counters["allocations_per_frame"] =
      frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  engine::Engine::Shutdown();
  DataAssets::SetFolder({});
  engine::PlayerPrefs::DeleteAll();
}
BENCHMARK(BM_BattleFrameFortyUnits)
    ->Arg(200)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
