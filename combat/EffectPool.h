#pragma once

#include <array>
#include <vector>

#include "combat/Effectobj.h"
#include "engine/core/Object.h"

// The battle's pooled effects, one in-use and one free list per kind. Only what the
// player's fighter uses so far: no tier-dependent growth rules and no impact gates.
class EffectPool : public engine::Behaviour {
 public:
  static constexpr int kKinds = 9;
  static inline EffectPool* instance = nullptr;

  // The template of each kind (none: that kind is only what the free list holds).
  std::array<engine::Ref<Effectobj>, kKinds> originals;
  std::array<std::vector<engine::Ref<Effectobj>>, kKinds> enablelists;
  std::array<std::vector<engine::Ref<Effectobj>>, kKinds> disablelists;

  void Awake() override;
  void OnDestroy() override;

  // An inactive effect of the kind, or null (the Worst tier, an unknown kind, nothing free
  // and no template).
  Effectobj* GetEffectObj(int needtype);
  void RecycleEffect(int rectype, Effectobj* b);
};
