#pragma once

#include <vector>

#include "combat/Effectobj.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The battle's visual effects for reuse: one free and one in-use list per EFFECTTYPE. Growth
// beyond the pre-made objects depends on the quality tier; the Worst tier gets no effects, and
// the two impact kinds are handed out at most once per gate interval.
class EffectPool : public engine::Behaviour {
 public:
  using List = std::vector<engine::Ref<Effectobj>>;

  engine::Ref<engine::Transform> m_transform;
  static inline EffectPool* instance = nullptr;

  engine::Ref<engine::GameObject> originalwatereffect;
  List wartereffect_enablelist;
  List watereffect_disablelist;
  bool havewater = false;
  float watertime = 0.0f;
  float watertimelimit = 0.2f;

  engine::Ref<engine::GameObject> lowhpsmoke;
  List lowhpsmoke_enablelist;
  List lowhpsmoke_disablelist;

  engine::Ref<engine::GameObject> lowhpsmoke_ship;
  List lowhpsmoke_ship_enablelist;
  List lowhpsmoke_ship_disablelist;

  engine::Ref<engine::GameObject> dieexplosion;
  List dieexplosion_enablelist;
  List dieexplosion_disablelist;

  engine::Ref<engine::GameObject> originalterrainSmoke;
  List terrainsmoke_enablelist;
  List terrainsmoke_disablelist;
  bool haveterrainsmoke = false;
  float terrainsmoketime = 0.0f;
  float terrainsmoketimelimit = 0.2f;

  engine::Ref<engine::GameObject> missileexplosion;
  List missileexplosion_enablelist;
  List missileexplosion_disablelist;

  engine::Ref<engine::GameObject> youdaodan;
  List youdaodan_enablelist;
  List youdaodan_disablelist;

  engine::Ref<engine::GameObject> dieexplosion_ship;
  List dieexplosion_ship_enablelist;
  List dieexplosion_ship_disablelist;

  engine::Ref<engine::GameObject> lowhpsmoke_building;
  List lowhpsmoke_build_enablelist;
  List lowhpsmoke_build_disablelist;

  engine::Ref<Effectobj> tempobj;

  // An inactive effect of the kind, or null when refused; the caller places it and shows it.
  Effectobj* GetEffectObj(int needtype);
  // Takes an in-use effect back and hides it. A kind outside 0..8, or an effect that is not
  // in use (returned twice), changes nothing.
  void RecycleEffect(int rectype, Effectobj* b);

  // The original, in-use and free list of an effect kind (all null for a kind outside 0..8).
  struct Kind {
    engine::Ref<engine::GameObject>* original;
    List* enable;
    List* disable;
  };
  Kind KindOf(int type);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};
