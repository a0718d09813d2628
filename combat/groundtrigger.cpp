/*
 * Keeps one static flag, shared by all instances, that checkcollider reads.
 */
#include "combat/groundtrigger.h"

#include "engine/physics/Collider.h"

namespace {

bool IsAirfield(const engine::Collider& c) {
  return c.CompareTag("jichang");
}

}  // namespace

void groundtrigger::OnTriggerEnter(engine::Collider& other) {
  if (IsAirfield(other)) triggered = true;
}

// Sets the flag again when leaving one airfield collider cleared it while another is still
// touched.
void groundtrigger::OnTriggerStay(engine::Collider& other) {
  if (IsAirfield(other)) triggered = true;
}

void groundtrigger::OnTriggerExit(engine::Collider& other) {
  if (IsAirfield(other)) triggered = false;
}
