/*
 * Passes a trigger contact on to the player as a crash, relying on groundtrigger::triggered to
 * excuse contacts during airfield touch.
 */
#include "combat/checkcollider.h"

#include "combat/groundtrigger.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

void checkcollider::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("AIPlane") || other.CompareTag("friplane") || groundtrigger::triggered) return;
  engine::Debug::Log("Dame:" + other.tag() + ",name:" + other.name());
  if (player) player->crashcollision();
}
