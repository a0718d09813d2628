/*
 * Flies a sprite head to a counter on the screen and refreshes that counter on arrival. enable
 * records the type and the start, looks up the target and starts the trail; Update then moves the
 * head every frame until Land ends the flight. showeffect is the state they share: it blocks a
 * second start, lets Update run and is reset by both Land and disable.
 */
#include "menus/EffectUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/GlobalInf.h"
#include "menus/BoxUI.h"
#include "menus/EffectTrail.h"
#include "menus/MenuUIController.h"
#include "menus/RewardUI.h"
#include "menus/UplineUI.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The reward panel's box tab.
BoxUI* BoxTab() {
  const MenuUIController* hub = MenuUIController::instance;
  return hub && hub->rewardui ? hub->rewardui->boxui.get() : nullptr;
}

// The world position of a target widget's object, when there is one.
bool TargetOf(int type, Vector3& out) {
  const MenuUIController* hub = MenuUIController::instance;
  const UplineUI* bar = hub ? hub->uplineui.get() : nullptr;
  GameObject* target = nullptr;
  if (bar) {
    if (type == 0) target = bar->moneybtn.get();
    if (type == 1) target = bar->diamondbtn.get();
    if (type == 2) target = bar->energybtn.get();
  }
  if (type == 3) {
    const BoxUI* box = BoxTab();
    if (box && box->shownumlabel) target = box->shownumlabel->gameObject();
  }
  // out is written only when a target exists, so without one enable keeps the endpos it already
  // had.
  if (!target) return false;
  out = target->transform()->position();
  return true;
}

}  // namespace

void EffectUI::enable(float start_x, float start_y, float start_z, int effecttype) {
  if (showeffect || GlobalInf::CurrentQuality() < Quality::Low) return;
  type = effecttype;
  startpos = Vector3(start_x, start_y, start_z);
  showeffect = true;
  if (moveeffect) {
    moveeffect->transform()->SetPosition(startpos);
    if (particlesys) {
      particlesys->Clear();
      particlesys->Stop();
    }
    moveeffect->SetActive(true);
  }
  TargetOf(type, endpos);
  if (particlesys) particlesys->Play();
}

// Ends the flight without the counter refresh that Land does.
void EffectUI::disable() {
  if (moveeffect) moveeffect->SetActive(false);
  showeffect = false;
}

void EffectUI::clear() {
  if (!showeffect || !particlesys) return;
  particlesys->Clear();
  particlesys->Stop();
}

void EffectUI::Update() {
  if (!showeffect) return;
  engine::Transform* fly = moveeffect ? moveeffect->transform() : nullptr;
  // Without a head there is nothing to move, so the flight lands at once and the counter is still
  // refreshed.
  if (!fly) {
    Land();
    return;
  }
  const Vector3 at = fly->position();
  // Covers a share of the remaining way, so the head slows down as it nears the target. With speed
  // 8 a frame of 0.05 s covers 40 percent; from 0.125 s on the clamp gives 1, which reaches endpos
  // without overshooting.
  const float step = engine::Mathf::Clamp(engine::Time::deltaTime * speed, 0.0f, 1.0f);
  const Vector3 next = at + (endpos - at) * step;
  fly->SetPosition(next);
  // The easing only closes in on endpos, so a small distance has to count as arrival.
  if (Vector3::Distance(next, endpos) < 0.02f) Land();
}

void EffectUI::Land() {
  if (moveeffect) moveeffect->SetActive(false);
  showeffect = false;
  if (particlesys) particlesys->Stop();
  const MenuUIController* hub = MenuUIController::instance;
  if (type >= 0 && type <= 2 && hub && hub->uplineui) hub->uplineui->refershinfo();
  if (type == 3) {
    if (BoxUI* box = BoxTab()) box->refershbox();
  }
}

EffectUI* EffectUI::Build(engine::Transform* parent) {
  GameObject* go = GameObject::Create("EffectUI", parent);
  go->AddComponent<engine::Panel>()->depth = 40;
  EffectUI* effect = go->AddComponent<EffectUI>();
  GameObject* fly = GameObject::Create("moveeffect", go->transform());
  auto* head = fly->AddComponent<engine::Sprite>();
  head->spriteName = "circle";
  head->SetDimensions(30.0f, 30.0f);
  head->color = engine::Color(1.0f, 0.98f, 0.75f, 1.0f);
  head->depth = 2;
  // The trail sits on the root, not on the head, so switching the head off in Land leaves the
  // trail's object active and its last dots can fade.
  EffectTrail* trail = go->AddComponent<EffectTrail>();
  trail->source = fly->transform();
  fly->SetActive(false);
  effect->moveeffect = fly;
  effect->particlesys = trail;
  return effect;
}
