/*
 * Lends out battle effects by kind and takes them back for reuse. KindOf maps an effect value to
 * its template, in-use list and free list; GetEffectObj moves an effect into use, and
 * RecycleEffect returns it to the free list and hides it. Water and terrain hits also pass a gate
 * that closes on each loan and is timed in Update. Callers must cope with a null result and return
 * an effect under the kind they asked for.
 */
#include "combat/EffectPool.h"

#include <string>

#include "combat/PoolLists.h"
#include "combat/QualityTier.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/GlobalInf.h"

void EffectPool::Awake() {
  m_transform = transform();
  // The first pool to wake keeps the instance; a later one leaves it alone, and its destruction
  // does not clear it.
  if (!instance) instance = this;
}

void EffectPool::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// The result points at this pool's own members, so changes made through it alter the real lists.
// An unknown value gives three nulls, which callers detect by testing enable.
EffectPool::Kind EffectPool::KindOf(int type) {
  switch (static_cast<EFFECTTYPE>(type)) {
    case EFFECTTYPE::bulletwater:
      return {&originalwatereffect, &wartereffect_enablelist, &watereffect_disablelist};
    case EFFECTTYPE::lowhpsmoke:
      return {&lowhpsmoke, &lowhpsmoke_enablelist, &lowhpsmoke_disablelist};
    case EFFECTTYPE::lowhpsmoke_ship:
      return {&lowhpsmoke_ship, &lowhpsmoke_ship_enablelist, &lowhpsmoke_ship_disablelist};
    case EFFECTTYPE::diedexplosion:
      return {&dieexplosion, &dieexplosion_enablelist, &dieexplosion_disablelist};
    case EFFECTTYPE::bulletterrain:
      return {&originalterrainSmoke, &terrainsmoke_enablelist, &terrainsmoke_disablelist};
    case EFFECTTYPE::missileExplosion:
      return {&missileexplosion, &missileexplosion_enablelist, &missileexplosion_disablelist};
    case EFFECTTYPE::youdaodan:
      return {&youdaodan, &youdaodan_enablelist, &youdaodan_disablelist};
    case EFFECTTYPE::diedexplosion_ship:
      return {&dieexplosion_ship, &dieexplosion_ship_enablelist, &dieexplosion_ship_disablelist};
    case EFFECTTYPE::lowhpsmoke_building:
      return {&lowhpsmoke_building, &lowhpsmoke_build_enablelist, &lowhpsmoke_build_disablelist};
  }
  return {nullptr, nullptr, nullptr};
}

Effectobj* EffectPool::GetEffectObj(int needtype) {
  // Below tier 50 no effects are lent at all, explosions included.
  if (QualityTier() < 50) return nullptr;
  const Kind kind = KindOf(needtype);
  if (!kind.enable) return nullptr;
  const auto type = static_cast<EFFECTTYPE>(needtype);
  // Only the two bullet hit kinds are gated. If two bullets strike water before the gate reopens,
  // the first gets a splash and the second gets null.
  bool* gate = type == EFFECTTYPE::bulletwater     ? &havewater
               : type == EFFECTTYPE::bulletterrain ? &haveterrainsmoke
                                                   : nullptr;
  if (gate && *gate) return nullptr;

  // Decides whether an empty free list may be answered with a new copy. Death explosions may
  // always grow; fighter smoke needs both a strong tier and ishavespeedsmoke; the rest need only a
  // strong tier.
  bool grow = false;
  switch (type) {
    case EFFECTTYPE::diedexplosion:
    case EFFECTTYPE::diedexplosion_ship:
      grow = true;
      break;
    case EFFECTTYPE::lowhpsmoke:
      grow = pool::StrongTier() && GlobalInf::ishavespeedsmoke;
      break;
    default:
      grow = pool::StrongTier();
      break;
  }
  Effectobj* effect = pool::TakeFirst(*kind.disable);
  if (!effect && grow) effect = pool::Grow<Effectobj>(kind.original->get(), transform());
  // Also records a failed attempt as null, while the earlier returns leave the previous value in
  // place.
  tempobj = effect;
  if (!effect) return nullptr;
  kind.enable->emplace_back(effect);
  // The gate closes only after an effect was really obtained, so a failed request does not block
  // the next one.
  if (gate) *gate = true;
  return effect;
}

void EffectPool::RecycleEffect(int rectype, Effectobj* b) {
  const Kind kind = KindOf(rectype);
  if (!kind.enable || !b) return;
  // Leaving the in-use list is the condition for entering the free list. A second return of the
  // same effect, or one under the wrong kind, stops here; otherwise one object could be listed
  // twice and lent to two users.
  if (!pool::Remove(*kind.enable, b)) {
    if constexpr (engine::Debug::isDebugBuild) {
      engine::Debug::LogWarning("EffectPool: effect " + b->gameObject()->name + " of kind " +
                                std::to_string(rectype) + " is not in use; the return is ignored");
    }
    return;
  }
  kind.disable->emplace_back(b);
  const auto type = static_cast<EFFECTTYPE>(rectype);
  // Other kinds go back under the pool, so they do not stay attached to whatever object they were
  // following. The two bullet kinds keep their current parent.
  if (type != EFFECTTYPE::bulletwater && type != EFFECTTYPE::bulletterrain) {
    b->transform()->SetParent(transform());
  }
  b->gameObject()->SetActive(false);
}

void EffectPool::Update() {
  // GetEffectObj only closes the gates, so their reopening depends on these per-frame calls. Each
  // gate has its own timer and limit, so water hits do not hold back terrain hits.
  pool::AdvanceGate(havewater, watertime, watertimelimit);
  pool::AdvanceGate(haveterrainsmoke, terrainsmoketime, terrainsmoketimelimit);
}
