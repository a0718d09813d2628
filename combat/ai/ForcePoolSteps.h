#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "combat/ai/AI_TYPE.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/FightRecords.h"
#include "foundation/LevelRecords.h"
#include "foundation/UnitRecords.h"

// What the enemy and the friendly force pools share: free-slot search, creation from a
// template, the checked look-ups of the data store, the spawn placements and the call signs.
namespace forcepool {

// The battle being played, for log lines: "level 3" or "challenge 8 difficulty 1".
std::string Where();
// Worst and Low: object creation is capped per kind.
bool Capped();

// The first unit of the list whose object is inactive and named `name` / of kind `kind`; -1.
template <class U>
int FreeByName(const std::vector<engine::Ref<U>>& list, std::string_view name) {
  for (size_t i = 0; i < list.size(); ++i) {
    const U* u = list[i].get();
    if (u && !u->gameObject()->activeSelf() && u->gameObject()->name == name) return static_cast<int>(i);
  }
  return -1;
}
template <class U, class Kind>
int FreeByKind(const std::vector<engine::Ref<U>>& list, AI_TYPE kind, Kind kindOf) {
  for (size_t i = 0; i < list.size(); ++i) {
    const U* u = list[i].get();
    if (u && !u->gameObject()->activeSelf() && kindOf(*u) == kind) return static_cast<int>(i);
  }
  return -1;
}

// A new object from the template at `path` under `parent`, with its unit component U; null
// (and one log line) when the template gives none.
template <class U>
U* Create(const char* path, engine::Transform* parent);
// The free-unit name of a template path: "Planes/F22_AI" -> "F22_AI(Clone)".
std::string FreeName(const char* path);

// Checked look-ups of the battle store; null with one log line naming the battle and index.
const NpcData* Npc(int index);
const Attribute* AttributeAt(int index);
// The point list holds at least `num` points (or none: random placement); else one log line.
// One log line for a unit record of an unknown type.
void BadType(int id, int npctype);
bool EnoughPoints(const std::vector<PosRot>* posrot, int num, const char* what);

// The horizontal forward of a transform, normalised; zero when it points straight up or down.
engine::Vector3 FlatForward(const engine::Transform& t);
// The anchor 3000 ahead (or behind) of bastra, or ahead of the centre when bastra is far out.
engine::Vector3 Anchor(const engine::Transform& bastra, bool behind);
// A spawn 3000 ahead (or behind) of bastra: spread along `right` (the spawned unit's right
// axis) by 50 x -20..19 and raised by 450 + 20 x 0..9.
engine::Vector3 Spread(const engine::Transform& bastra, engine::Vector3 right, bool behind);
// The placement of a spawn without point list.
engine::Vector3 RandomPlace();
// Places unit i of a request: at posrot[i] when there is a list, else at random.
void Place(engine::Transform* unit, const std::vector<PosRot>* posrot, int i);
// A call sign by pool index (the 20 names repeat).
const std::string& CallSign(const std::array<std::string, 20>& names, int index);

// The unit of a spawn: a free one of the list reused (its index in `backindex`), else a new
// one from the template, counted in `counter`, unless the low-tier cap `cap` is reached; null
// when none can be had.
template <class U, class Kind>
U* GetUnit(const std::vector<engine::Ref<U>>& list, int& backindex, const char* path, int& counter, int cap,
           bool anyFighter, Kind kindOf) {
  backindex = anyFighter ? FreeByKind(list, AI_TYPE::aiplane, kindOf) : FreeByName(list, FreeName(path));
  if (backindex >= 0) {
    U* unit = list[static_cast<size_t>(backindex)].get();
    unit->gameObject()->SetActive(true);
    return unit;
  }
  if (Capped() && counter >= cap) return nullptr;
  U* unit = Create<U>(path, nullptr);
  if (unit) ++counter;
  return unit;
}

// A new unit (`backindex` -1) takes the next pool index and radar index and joins the list.
template <class U>
void Enlist(std::vector<engine::Ref<U>>& list, U* unit, int backindex, int& listindex, int& radarindex) {
  if (backindex >= 0) return;
  unit->TypeIndex = listindex++;
  unit->minimapindex = radarindex++;
  list.emplace_back(unit);
}

// Warships or buildings of one request: each got by `get`, put under `parent`, given its
// indices by `enlist` before its set-up (so that the mounts carry the right pool index), armed
// and placed; `got(unit)` hears of each. Stops when none can be had.
template <class U, class Get, class Enlisted, class Got>
void SpawnSurface(int num, engine::Transform* parent, const Attribute& curatt,
                  const std::vector<PosRot>* posrot, Get get, Enlisted enlist, Got got) {
  for (int i = 0; i < num; ++i) {
    auto* unit = dynamic_cast<U*>(get());
    if (!unit) return;
    unit->transform()->SetParent(parent, false);
    enlist(unit);
    if constexpr (requires { unit->init_ship(); }) {
      unit->init_ship();
    } else {
      unit->init_build();
    }
    unit->init_info(curatt);
    unit->changeHP();
    Place(unit->transform(), posrot, i);
    got(unit);
  }
}

// The target service's pick among the live units of a list (skipping `skip`): for a fighter
// asking, a non-fighter unit wins at once on a roll above 7 of 0..9, otherwise the nearest
// counts; others consider fighters only. `best` gets the distance that won (0 for a roll).
template <class U, class Kind>
U* PickTarget(const std::vector<engine::Ref<U>>& list, engine::Vector3 pos, bool isplane, int skip,
              Kind kindOf, float& best) {
  U* choice = nullptr;
  best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < list.size(); ++i) {
    U* u = list[i].get();
    if (static_cast<int>(i) == skip || !u || !u->IsLive()) continue;
    const bool fighter = kindOf(*u) == AI_TYPE::aiplane;
    if (!isplane && !fighter) continue;
    if (isplane && !fighter && engine::Random::RangeInclusive(0, 9) > 7) {
      choice = u;
      best = 0.0f;
      continue;
    }
    const float d = engine::Vector3::Distance(u->RootPosition(), pos);
    if (d < best) {
      best = d;
      choice = u;
    }
  }
  return choice;
}

// The star test over a list: 0 every unit, 1 every fighter, 2 every building, 3 every warship
// is `lost`; other numbers false.
template <class U, class Kind, class Lost>
bool AllLost(const std::vector<engine::Ref<U>>& list, int typeID, Kind kindOf, Lost lost) {
  if (typeID < 0 || typeID > 3) return false;
  for (const auto& ref : list) {
    const U* u = ref.get();
    if (!u || lost(*u)) continue;
    const AI_TYPE t = kindOf(*u);
    const bool building = t != AI_TYPE::aiplane && t != AI_TYPE::aiship;
    if (typeID == 0 || (typeID == 1 && t == AI_TYPE::aiplane) || (typeID == 2 && building) ||
        (typeID == 3 && t == AI_TYPE::aiship)) {
      return false;
    }
  }
  return true;
}

// Kills the live towers and bunkers of a list without kill credit.
template <class U, class Kind>
void KillTowers(const std::vector<engine::Ref<U>>& list, Kind kindOf) {
  for (const auto& ref : list) {
    U* u = ref.get();
    if (u && u->gameObject()->activeSelf() && !u->isdie &&
        (kindOf(*u) == AI_TYPE::aihgtw || kindOf(*u) == AI_TYPE::aibunker)) {
      u->Setdied();
    }
  }
}

// The scoreboard rows of the list's fighters: pool index and their own tally.
template <class U, class Kind>
std::vector<planefightinfo> FightInfos(const std::vector<engine::Ref<U>>& list, Kind kindOf) {
  std::vector<planefightinfo> out;
  for (const auto& ref : list) {
    const U* u = ref.get();
    if (u && kindOf(*u) == AI_TYPE::aiplane) out.push_back(planefightinfo{u->TypeIndex, u->fightinfo});
  }
  return out;
}

// Every unit switched off and marked dead; or switched on, alive and re-armed by `rearm`.
template <class U>
void DisableAll(const std::vector<engine::Ref<U>>& list) {
  for (const auto& ref : list) {
    if (U* u = ref.get()) {
      u->gameObject()->SetActive(false);
      u->isdie = true;
    }
  }
}
template <class U, class Rearm>
void EnableAll(const std::vector<engine::Ref<U>>& list, Rearm rearm) {
  for (const auto& ref : list) {
    if (U* u = ref.get()) {
      u->gameObject()->SetActive(true);
      u->isdie = false;
      rearm(*u);
    }
  }
}

// A spawn group of a mission step: its unit record and attribute looked up (checked), then
// handed to the side's spawn of fighters, warships or buildings.
template <class Plane, class Ship, class Build>
void SpawnGroup(const NPC_ID_num& id_num, Plane plane, Ship ship, Build build) {
  if (id_num.ID == -1 || id_num.num <= 0) return;
  const NpcData* npc = Npc(id_num.ID);
  if (!npc) return;
  const Attribute* att = AttributeAt(npc->attribute_id);
  if (!att) return;
  const std::vector<PosRot>* pr = id_num.pos_rot.empty() ? nullptr : &id_num.pos_rot;
  switch (npc->npctype) {
    case 0:
      plane(npc->npcmode, id_num.num, *att, pr);
      break;
    case 1:
      ship(npc->npcmode, id_num.num, *att, pr);
      break;
    case 2:
      build(npc->npcmode, id_num.num, *att, pr);
      break;
    default:
      BadType(id_num.ID, npc->npctype);
      break;
  }
}

}  // namespace forcepool
