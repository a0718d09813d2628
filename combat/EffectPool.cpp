#include "combat/EffectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/GlobalInf.h"

void EffectPool::Awake() {
  if (!instance) instance = this;
}

void EffectPool::OnDestroy() {
  if (instance == this) instance = nullptr;
}

Effectobj* EffectPool::GetEffectObj(int needtype) {
  if (static_cast<int>(GlobalInf::CurrentQuality()) < 50) return nullptr;
  if (needtype < 0 || needtype >= kKinds) return nullptr;
  auto& freeList = disablelists[static_cast<size_t>(needtype)];
  Effectobj* e = nullptr;
  while (!e && !freeList.empty()) {
    e = freeList.front().get();
    freeList.erase(freeList.begin());
  }
  if (!e && originals[static_cast<size_t>(needtype)]) {
    engine::GameObject* copy =
        engine::Instantiate(originals[static_cast<size_t>(needtype)]->gameObject(), transform());
    copy->SetActive(false);
    e = copy->GetComponent<Effectobj>();
  }
  if (e) enablelists[static_cast<size_t>(needtype)].emplace_back(e);
  return e;
}

void EffectPool::RecycleEffect(int rectype, Effectobj* b) {
  if (!b || rectype < 0 || rectype >= kKinds) return;
  disablelists[static_cast<size_t>(rectype)].emplace_back(b);
  std::erase_if(enablelists[static_cast<size_t>(rectype)],
                [b](const engine::Ref<Effectobj>& r) { return r.get() == b; });
  if (rectype != static_cast<int>(EFFECTTYPE::bulletwater) &&
      rectype != static_cast<int>(EFFECTTYPE::bulletterrain))
    b->transform()->SetParent(transform());
  b->gameObject()->SetActive(false);
}
