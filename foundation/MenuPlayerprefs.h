#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "foundation/SaveRecords.h"

// The menu scene's view of the saved progress. Each group is read from the settings store the
// first time it is asked for and kept for the life of the scene.
//
// This holds the hangar group (fighters' locks and fitted items, the items' locks and upgrade
// levels) that the loadout calculation reads, and the furthest level that the piece look-ups read.
class MenuPlayerprefs : public engine::Behaviour {
 public:
  static inline MenuPlayerprefs* instance = nullptr;

  int32_t curgamelevel = 0;
  std::array<DataSave_Plane, 10> DS_Plane{};
  std::array<weaponlock, 8> armourlock{};
  std::array<weaponlock, 10> gunlock{};
  std::array<weaponlock, 8> longlock{};
  std::array<weaponlock, 8> multiplelock{};
  std::array<weaponlock, 2> misslock{};
  std::array<int32_t, 10> planehint{};
  bool storeflag = false;

  void Awake() override;
  void OnDestroy() override;

  // Loads the hangar group once: per fighter its lock and fitted items, per item its lock and
  // upgrade level, the new-fighter hints (fighter 0's hint is treated as shown).
  void readStoreData();
};
