/*
 * Turns and scales the radar disc and places the marks on it. Update follows the player's heading
 * and altitude, while show_flag, fri_show_flag and show_taskflag convert world positions through
 * MarkPosition, using the range Update last left in showDis. initinfo supplies the player; until
 * then Update does nothing and marks are measured from the world origin.
 */
#include "battle/minimapcontroller.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Mathf;
using engine::Transform;
using engine::Vector3;

void minimapcontroller::Awake() {
  if (!instance) instance = this;
}

void minimapcontroller::OnDestroy() {
  Destroy();
}

void minimapcontroller::Destroy() {
  if (instance == this) instance = nullptr;
}

void minimapcontroller::Start() {
  // The rim lies 3 units inside the sprite's edge, so a width of 206 gives a radius of 100.
  // Without a sprite the radius stays 0 and the marks collapse onto one point.
  if (sector) radius = sector->width * 0.5f - 3.0f;
}

void minimapcontroller::Update() {
  if (!playerTra || !minimapObj) return;
  const float dt = engine::Time::deltaTime;
  playerYangle = playerTra->eulerAngles().y;
  const float current = minimapObj->localEulerAngles().z;
  // Takes the shorter way round: from 10 to 350 degrees the difference is 340, which becomes -20.
  float delta = Mathf::Repeat(playerYangle - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  // The clamp keeps a frame longer than 0.125 s from overshooting the heading.
  const float angle = current + delta * Mathf::Clamp01(8.0f * dt);
  minimapObj->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
  // Above a height of 1000 the range widens to 3000, approached gradually so that marks do not
  // jump.
  const float target = playerTra->position().y > 1000.0f ? 3000.0f : 2000.0f;
  showDis += (target - showDis) * Mathf::Clamp01(2.0f * dt);
}

Vector3 minimapcontroller::MarkPosition(Vector3 pos) {
  const Vector3 player = playerTra ? playerTra->position() : Vector3::zero();
  playervc3 = Vector3(player.x, player.z, 0.0f);
  calvc3 = Vector3(pos.x, pos.z, 0.0f);
  const Vector3 d = calvc3 - playervc3;
  const float length = d.magnitude();
  // In range the offset shrinks in proportion: 1000 away with a range of 2000 and a radius of 100
  // lands 50 from the centre. Farther units keep only their direction, at full radius.
  if (length < showDis) {
    dir = d / showDis;
  } else {
    dir = length > 1e-5f ? d / length : Vector3::zero();
  }
  const Vector3 origin = minimapObj ? minimapObj->localPosition() : Vector3::zero();
  return Vector3(radius * dir.x, radius * dir.y, 0.0f) + origin;
}

void minimapcontroller::Place(Lists& planes, Lists& ships, Lists& buildings, AI_TYPE type, Vector3 pos,
                              float Yangle, int index, bool isdie) {
  const int kind = static_cast<int>(type);
  if (kind < 0 || kind > 6) return;
  const bool turns = type == AI_TYPE::aiplane || type == AI_TYPE::aiship;
  // Kinds other than planes and ships share the buildings list, so their indices must not overlap.
  Lists& list = type == AI_TYPE::aiplane ? planes : type == AI_TYPE::aiship ? ships : buildings;
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
  Transform* mark = list[static_cast<size_t>(index)].get();
  if (!mark) return;
  if (isdie) {
    // A dead unit's mark is parked away from the disc but stays active; a later call with isdie
    // false brings it back.
    mark->SetLocalPosition(disappearpos);
    return;
  }
  mark->SetLocalPosition(MarkPosition(pos));
  if (turns) mark->SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, Yangle));
}

void minimapcontroller::show_flag(AI_TYPE type, Vector3 pos, float Yangle, int index, bool isdie) {
  Place(planeflag, shipflag, building, type, pos, Yangle, index, isdie);
}

void minimapcontroller::fri_show_flag(AI_TYPE type, Vector3 pos, float Yangle, int index, bool isdie) {
  Place(planeflag_fri, shipflag_fri, building_fri, type, pos, Yangle, index, isdie);
}

void minimapcontroller::show_taskflag(Vector3 pos, bool isshow) {
  if (!task_desflag) return;
  if (!isshow) {
    task_desflag->SetLocalPosition(disappearpos);
    task_desflag->gameObject()->SetActive(false);
    return;
  }
  task_desflag->gameObject()->SetActive(true);
  task_desflag->SetLocalPosition(MarkPosition(pos));
}

void minimapcontroller::initinfo(Transform* tra) {
  playerTra = tra;
}

void minimapcontroller::findlist_init() {
  Lists* lists[] = {&building, &building_fri, &planeflag, &planeflag_fri, &shipflag, &shipflag_fri};
  const char* names[] = {"building",      "building_fri", "planeflag",
                         "planeflag_fri", "shipflag",     "shipflag_fri"};
  // Clearing comes before the null check, so without a disc the lists end up empty.
  for (Lists* l : lists) l->clear();
  if (!minimapObj) return;
  for (int i = 0; i < minimapObj->childCount(); ++i) {
    Transform* child = minimapObj->GetChild(i);
    for (size_t k = 0; k < std::size(names); ++k) {
      // Child order decides each mark's index, so reordering the children changes which unit moves
      // which mark.
      if (child->gameObject()->name == names[k]) lists[k]->emplace_back(child);
    }
  }
}
