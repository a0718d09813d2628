/*
 * Runs a carousel of four cards whose whole state is one angle, rotationY, from 0 to 150 degrees.
 * Drags change the angle directly, while arrows and releases go through Snap(), which sets a
 * target that Update() then moves to at constant speed. Turn() derives the pivot's rotation, the
 * cards' depth and fading and the arrows' visibility from the angle, so it has to follow each
 * change of it. A drag cancels a running snap.
 */
#include "menus/ChallengeUI.h"

#include <algorithm>
#include <cmath>

#include "CommonBase/Platform.h"
#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "menus/Challenge_item.h"
#include "menus/MenuBackController.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The carousel's last card angle.
constexpr float kLastAngle = 150.0f;
// Seconds a snap over one whole card takes.
constexpr float kCardTime = 0.8f;

}  // namespace

void ChallengeUI::Start() {
  if (lastbtn)
    engine::EventListener::Get(lastbtn.get())->onClick.Set([this](GameObject* b) { OnClicklastBtn(b); });
  if (nextbtn)
    engine::EventListener::Get(nextbtn.get())->onClick.Set([this](GameObject* b) { OnClicknextBtn(b); });
}

void ChallengeUI::enable(int startid) {
  Show(true);
  init_ui_info(startid);
}

void ChallengeUI::disable() {
  Show(false);
}

void ChallengeUI::init_ui_info(int startid) {
  setbeginscroll(startid);
  for (const auto& card : challengeitem)
    if (card) card->enable();
  // A started battle reports 1..4 and 0..2 in the first two places, so 0 and 3 keep this report
  // apart from those.
  Platform::zelkEvent_challenge(0, 3, 0);
}

void ChallengeUI::setbeginscroll(int startid) {
  scrollmoveflag = false;
  // startid is a place on the carousel, not a mode number: 2 gives 100 degrees, and 5 would give
  // 250 and is held at 150.
  rotationY = std::clamp(static_cast<float>(startid) * scrollstep, 0.0f, kLastAngle);
  Turn();
}

// Works in whole degrees. From 72 the next card is at 100 and the previous at 50. Resting exactly
// on 50, the previous is 0, which is why a target not below the angle goes one step further back.
// The ends aren't checked here; the two click handlers do that.
float ChallengeUI::getEndVal(bool isup) const {
  const int whole = static_cast<int>(rotationY);
  const int step = static_cast<int>(scrollstep);
  if (isup) return static_cast<float>((whole / step + 1) * step);
  float target = static_cast<float>(whole / step * step);
  if (target >= rotationY) target -= scrollstep;
  return target;
}

void ChallengeUI::OnClicknextBtn(GameObject* btn) {
  // A click during a snap is dropped. Update() passes a null button on release, which snaps
  // without a sound.
  if (scrollmoveflag || rotationY >= kLastAngle) return;
  if (btn && AudioController::instance) AudioController::instance->play(AudioType::UI_BTN1, 0.0f);
  Snap(getEndVal(true));
}

void ChallengeUI::OnClicklastBtn(GameObject* btn) {
  if (scrollmoveflag || rotationY <= 0.0f) return;
  if (btn && AudioController::instance) AudioController::instance->play(AudioType::UI_BTN1, 0.0f);
  Snap(getEndVal(false));
}

void ChallengeUI::Snap(float target) {
  endval = target;
  // The speed is fixed at 50 / 0.8 = 62.5 degrees a second, so a shorter way takes less time: from
  // 30 to 50 it is 20 / 50 * 0.8 = 0.32 seconds.
  scrollrate = (target > rotationY ? scrollstep : -scrollstep) / kCardTime;
  intaltime = std::fabs(target - rotationY) / scrollstep * kCardTime;
  starttime = engine::Time::time;
  scrollmoveflag = true;
}

void ChallengeUI::Update() {
  const bool overlay =
      MenuBackController::instance && MenuBackController::instance->curstate != MenuUIState::challengeui;
  if (engine::Input::touchCount() > 0) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    // While another menu state is on top, a drag must not turn the carousel behind it.
    if (touch.phase == engine::TouchPhase::Moved && !overlay) {
      touching_ = true;
      scrollmoveflag = false;
      preRotationY = rotationY;
      // The last sideways movement is kept, as the final move before release may have none.
      if (touch.deltaPosition.x != 0.0f) deltaposx = touch.deltaPosition.x;
      rotationY = std::clamp(rotationY - touch.deltaPosition.x * sensitivityY, 0.0f, kLastAngle);
      Turn();
    }
  } else if (touching_) {
    // Released: on to the card the drag was heading for, or back.
    touching_ = false;
    // Degrees beyond the card below. Dragging left raises the angle, so more than 8 goes on: 60
    // snaps to 100, but 57 returns to 50.
    const int past = static_cast<int>(rotationY) % static_cast<int>(scrollstep);
    if (deltaposx < 0.0f) {
      if (past > 8)
        OnClicknextBtn(nullptr);
      else if (past > 0)
        OnClicklastBtn(nullptr);
    } else if (deltaposx > 0.0f) {
      // Dragging right comes down from the higher card, so the same 8 degrees count from 50: 95
      // returns to 100, while 90 goes on to 50.
      if (past > 42)
        OnClicknextBtn(nullptr);
      else if (past > 0)
        OnClicklastBtn(nullptr);
    }
    deltaposx = 0.0f;
  }
  if (scrollmoveflag) {
    if (engine::Time::time - starttime < intaltime) {
      rotationY += engine::Time::deltaTime * scrollrate;
    } else {
      // Summed frame times rarely hit the target exactly, so the end value is set outright and the
      // next getEndVal() starts from a true card angle.
      rotationY = endval;
      scrollmoveflag = false;
    }
    Turn();
  }
}

void ChallengeUI::Turn() {
  if (scrollpoint) scrollpoint->SetLocalRotation(engine::Quaternion::Euler(0.0f, rotationY, 0.0f));
  // The card facing the player lies above the others; those turned away fade.
  for (size_t k = 0; k < challengeitem.size(); ++k) {
    Challenge_item* card = challengeitem[k].get();
    auto* panel = card ? card->GetComponent<engine::Panel>() : nullptr;
    if (!panel) continue;
    const float facing = std::cos((rotationY - scrollstep * static_cast<float>(k)) * engine::Mathf::Deg2Rad);
    // Visible cards get depths 12 to 19, between the backdrop's 10 and the arrows' 21. The facing
    // card has 19, its neighbour at 50 degrees 11 + 5 = 16.
    panel->depth = 11 + static_cast<int>(std::lround(facing * 8.0f));
    panel->alpha = facing < 0.1f ? 0.0f : std::clamp(0.35f + 0.65f * facing, 0.0f, 1.0f);
  }
  auto show = [](engine::Widget* w, float a) {
    if (w && w->alpha() != a) w->SetAlpha(a);
  };
  // Each arrow disappears within 20 degrees of the end it points to.
  show(lastwi.get(), rotationY < 20.0f ? 0.0f : 1.0f);
  show(nextwi.get(), rotationY > 130.0f ? 0.0f : 1.0f);
}

engine::GameObject* ChallengeUI::Build() {
  using L = ResultLayout;
  GameObject* go = GameObject::Create("challengeUI");
  go->AddComponent<engine::Panel>()->depth = 10;
  ChallengeUI* panel = go->AddComponent<ChallengeUI>();
  L::Picture("backdrop", go->transform(), "panel_dark", Vector3::zero(), GlobalInf::screenRatioWidth, 480.0f);
  GameObject* pivot = GameObject::Create("scrollpoint", go->transform());
  pivot->transform()->SetLocalPosition({0.0f, -20.0f, 0.0f});
  panel->scrollpoint = pivot->transform();
  // Cards in the order the where-to-get rows open them: team death match, defend the base,
  // free for all, survival.
  const int ids[] = {7, 8, 9, 6};
  for (size_t k = 0; k < 4; ++k) {
    Challenge_item* card = Challenge_item::Build(ids[k], pivot->transform());
    const float angle = panel->scrollstep * static_cast<float>(k);
    const float rad = angle * engine::Mathf::Deg2Rad;
    // Card k sits at the angle that a pivot turn of the same size brings to the front, and its own
    // opposite rotation then cancels the pivot's, so it faces the player squarely.
    card->transform()->SetLocalPosition(
        {panel->radius * std::sin(rad), 0.0f, -panel->radius * std::cos(rad)});
    card->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, -angle, 0.0f));
    panel->challengeitem[k] = card;
  }
  // The arrows, above the cards.
  GameObject* arrows = GameObject::Create("arrows", go->transform());
  arrows->AddComponent<engine::Panel>()->depth = 21;
  const float side = GlobalInf::screenRatioWidth * 0.5f - 40.0f;
  engine::Sprite* last =
      L::Picture("lastbtn", arrows->transform(), "arrow", Vector3(-side, -20.0f, 0.0f), 52.0f, 52.0f);
  last->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
  engine::Sprite* next =
      L::Picture("nextbtn", arrows->transform(), "arrow", Vector3(side, -20.0f, 0.0f), 52.0f, 52.0f);
  next->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -90.0f));
  engine::EventListener::Get(last->gameObject());
  engine::EventListener::Get(next->gameObject());
  panel->lastbtn = last->gameObject();
  panel->nextbtn = next->gameObject();
  panel->lastwi = last;
  panel->nextwi = next;
  // Gives the template its depths, fading and arrows for angle 0 before it is first shown.
  panel->Turn();
  go->SetActive(false);
  return go;
}
