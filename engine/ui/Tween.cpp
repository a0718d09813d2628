/*
 * Runs tweens: Awake registers each one, and the UI update calls Step, which advances the
 * timeline, eases its factor and passes the result to the subclass's Apply. Play only sets the
 * direction and enables the tween, so motion waits for the next Step, while Sample and
 * ResetToBeginning write the value at once.
 */
#include "engine/ui/Tween.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UIRegistry.h"
#include "engine/ui/Widget.h"

namespace engine {

void Tweener::Awake() {
  detail::UIRegistry::Get().tweens.push_back(this);
}

void Tweener::OnDestroy() {
  detail::UIRegistry::Remove(detail::UIRegistry::Get().tweens, this);
}

void Tweener::Play(bool forward) {
  timeline_.forward = forward;
  enabled = true;
}

void Tweener::ResetToBeginning() {
  timeline_.Rewind();
  Sample(timeline_.factor);
}

void Tweener::Sample(float factor) {
  timeline_.factor = Mathf::Clamp01(factor);
  Apply(Ease(method, timeline_.factor));
}

void Tweener::Step(float deltaTime, float unscaledDeltaTime) {
  if (!isActiveAndEnabled()) return;
  const bool finished = timeline_.Advance(ignoreTimeScale ? unscaledDeltaTime : deltaTime, duration, style);
  Sample(timeline_.factor);
  if (finished) {
    // Switched off before the callback, so a handler that calls Play again is not undone.
    enabled = false;
    onFinished();
  }
}

void TweenPosition::Apply(float t) {
  transform()->SetLocalPosition(Vector3::LerpUnclamped(from, to, t));
}

void TweenScale::Apply(float t) {
  transform()->SetLocalScale(Vector3::LerpUnclamped(from, to, t));
}

void TweenRotation::Apply(float t) {
  // Interpolating angles rather than quaternions lets 0 to 360 make a full turn.
  transform()->SetLocalRotation(Quaternion::Euler(Vector3::LerpUnclamped(from, to, t)));
}

void TweenAlpha::Apply(float t) {
  const float a = Mathf::LerpUnclamped(from, to, t);
  if (Widget* w = GetComponent<Widget>()) {
    w->SetAlpha(a);
  } else if (Panel* p = GetComponent<Panel>()) {
    p->alpha = a;
  }
}

void TweenColor::Apply(float t) {
  if (Widget* w = GetComponent<Widget>()) {
    w->color = {Mathf::LerpUnclamped(from.r, to.r, t), Mathf::LerpUnclamped(from.g, to.g, t),
                Mathf::LerpUnclamped(from.b, to.b, t), Mathf::LerpUnclamped(from.a, to.a, t)};
  }
}

void PlayTween::Play(bool forward) {
  GameObject* go = target ? target.get() : gameObject();
  std::vector<Tweener*> tweens;
  if (includeChildren) {
    go->GetComponentsInChildren(tweens, true);
  } else {
    go->GetComponents(tweens);
  }
  for (Tweener* t : tweens) {
    // Play must come first, because the reset reads the direction: in reverse it rewinds to factor
    // 1, not 0.
    t->Play(forward);
    if (resetOnPlay) t->ResetToBeginning();
  }
}

}  // namespace engine
