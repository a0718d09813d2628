#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "combat/ai/AI_TYPE.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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
bool EnoughPoints(const std::vector<PosRot>* posrot, int num, const char* what);

// The horizontal forward of a transform, normalised; zero when it points straight up or down.
engine::Vector3 FlatForward(const engine::Transform& t);
// The anchor 3000 ahead (or behind) of bastra, or ahead of the centre when bastra is far out.
engine::Vector3 Anchor(const engine::Transform& bastra, bool behind);
// The placement of a spawn without point list.
engine::Vector3 RandomPlace();
// Places unit i of a request: at posrot[i] when there is a list, else at random.
void Place(engine::Transform* unit, const std::vector<PosRot>* posrot, int i);
// A call sign by pool index (the 20 names repeat).
const std::string& CallSign(const std::array<std::string, 20>& names, int index);

}  // namespace forcepool
