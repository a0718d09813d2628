/*
 * Holds the non-inline helpers of both force pools: creating units, looking up their records and
 * working out where they appear. A failed look-up or check writes a log line that names the battle
 * through Where and returns null or false, so the caller can skip that spawn. Spread builds on
 * Anchor, which builds on FlatForward.
 */
#include "combat/ai/ForcePoolSteps.h"

#include <cmath>

#include "combat/ai/AIController.h"
#include "combat/ai/Fri_AIController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"

using engine::Vector3;

namespace forcepool {

std::string Where() {
  if (GlobalInf::gamemode == TASKMODE::level) return "level " + std::to_string(GlobalInf::CurrentLevel);
  return "challenge " + std::to_string(GlobalInf::chanllengeid) + " difficulty " +
         std::to_string(GlobalInf::chanllenge_mode);
}

bool Capped() {
  return static_cast<int>(GlobalInf::CurrentQuality()) < static_cast<int>(Quality::Medium);
}

template <class U>
U* Create(const char* path, engine::Transform* parent) {
  const engine::Template* t = engine::Resources::Load(path);
  if (!t) return nullptr;
  engine::GameObject* go = engine::Instantiate(t, parent);
  if (!go) return nullptr;
  if (U* u = go->GetComponent<U>()) return u;
  engine::Debug::LogError(std::string("The template \"") + path + "\" gives no unit");
  // Without the unit component the new object is destroyed again, so none is left in the scene
  // without an owner in a pool list.
  engine::Object::Destroy(go);
  return nullptr;
}
// The template body is visible only in this file, so each unit type that other files create needs
// its instantiation here.
template AIController* Create<AIController>(const char*, engine::Transform*);
template Fri_AIController* Create<Fri_AIController>(const char*, engine::Transform*);

std::string FreeName(const char* path) {
  const std::string_view p = path;
  const size_t slash = p.rfind('/');
  return std::string(slash == std::string_view::npos ? p : p.substr(slash + 1)) + "(Clone)";
}

const NpcData* Npc(int index) {
  const DataController* store = DataController::instance;
  if (store && index >= 0 && index < static_cast<int>(store->DataNPC.size()))
    return &store->DataNPC[static_cast<size_t>(index)];
  engine::Debug::LogError(Where() + ": unit " + std::to_string(index) +
                          " is not in the unit table, spawn skipped");
  return nullptr;
}

const Attribute* AttributeAt(int index) {
  const DataController* store = DataController::instance;
  if (store && index >= 0 && index < static_cast<int>(store->DataAttribute.size()))
    return &store->DataAttribute[static_cast<size_t>(index)];
  engine::Debug::LogError(Where() + ": attribute " + std::to_string(index) +
                          " is not in the attribute table, spawn skipped");
  return nullptr;
}

void BadType(int id, int npctype) {
  engine::Debug::LogError(Where() + ": unit " + std::to_string(id) + " has unit type " +
                          std::to_string(npctype) + ", spawn skipped");
}

bool EnoughPoints(const std::vector<PosRot>* posrot, int num, const char* what) {
  // A null list passes because Place then picks random positions; a list longer than num passes
  // too, and its extra points stay unused.
  if (!posrot || static_cast<int>(posrot->size()) >= num) return true;
  engine::Debug::LogError(Where() + ": " + what + " needs " + std::to_string(num) + " placements but has " +
                          std::to_string(posrot->size()) + ", spawn skipped");
  return false;
}

Vector3 FlatForward(const engine::Transform& t) {
  Vector3 f = t.forward();
  f.y = 0.0f;
  return f.magnitude() > 0.00001f ? f.normalized() : Vector3::zero();
}

Vector3 Anchor(const engine::Transform& bastra, bool behind) {
  const Vector3 flat = FlatForward(bastra);
  const Vector3 pos = bastra.position();
  const Vector3 c = GlobalInf::centerpoint;
  // With flyrange_AI 5000, a plane more than 6000 from the centre gets a point 3000 from the
  // centre along its heading, and `behind` is ignored. If bastra points straight up or down, the
  // offset is zero and the anchor is the centre or bastra's own position.
  if (Vector3::Distance(pos, c) > static_cast<float>(GlobalInf::flyrange_AI) + 1000.0f)
    return c + flat * 3000.0f;
  return behind ? pos - flat * 3000.0f : pos + flat * 3000.0f;
}

Vector3 Spread(const engine::Transform& bastra, Vector3 right, bool behind) {
  // The sideways offset runs from -1000 to 950 in steps of 50, the height above the anchor from
  // 450 to 630 in steps of 20.
  return Anchor(bastra, behind) +
         right * (50.0f * static_cast<float>(engine::Random::RangeInclusive(-20, 19))) +
         Vector3::up() * (450.0f + 20.0f * static_cast<float>(engine::Random::RangeInclusive(0, 9)));
}

Vector3 RandomPlace() {
  const float x = static_cast<float>(engine::Random::RangeInclusive(0, 999));
  const float z = static_cast<float>(engine::Random::RangeInclusive(2200, 2999));
  return Vector3(x, 0.0f, z);
}

void Place(engine::Transform* unit, const std::vector<PosRot>* posrot, int i) {
  if (posrot) {
    // The index is not checked here, so i must be below the list's size; EnoughPoints tests that
    // for a whole request.
    const PosRot& pr = (*posrot)[static_cast<size_t>(i)];
    unit->SetPosition(pr.pos);
    unit->SetEulerAngles(pr.rot);
  } else {
    unit->SetPosition(RandomPlace());
  }
}

const std::string& CallSign(const std::array<std::string, 20>& names, int index) {
  // Adding 20 before the second remainder keeps a negative index in range: -1 gives 19, while 23
  // gives 3.
  return names[static_cast<size_t>(((index % 20) + 20) % 20)];
}

}  // namespace forcepool
