#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/TweenMath.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Moves one property of its object from `from` to `to` over `duration` seconds while it
// is enabled; scaled time, or unscaled with `ignoreTimeScale` (it then runs while the
// game is paused). A Once tween switches itself off at the end it heads to and runs
// `onFinished`. A tween that is enabled when its object is built starts playing forward.
class Tweener : public Behaviour {
 public:
  float duration = 1.0f;
  TweenStyle style = TweenStyle::Once;
  TweenMethod method = TweenMethod::Linear;
  bool ignoreTimeScale = false;
  UIEvent<> onFinished;

  // 0 at `from`, 1 at `to`.
  float tweenFactor() const { return timeline_.factor; }
  bool playingForward() const { return timeline_.forward; }

  // Plays toward `to` (forward) or toward `from` from where the factor stands.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Back to the start of the current direction (`from` forward, `to` in reverse), applied at once.
  void ResetToBeginning();
  // Applies the value at a factor (and keeps the factor).
  void Sample(float factor);

  void Awake() override;
  void OnDestroy() override;

  // The UI update advances every playing tween.
  void Step(float deltaTime, float unscaledDeltaTime);

 protected:
  // Applies the value at an eased factor (may lie outside [0, 1] for no method here).
  virtual void Apply(float t) = 0;

 private:
  TweenTimeline timeline_;
};

class TweenPosition : public Tweener {
 public:
  Vector3 from;
  Vector3 to;

 protected:
  void Apply(float t) override;
};

class TweenScale : public Tweener {
 public:
  Vector3 from = Vector3::one();
  Vector3 to = Vector3::one();

 protected:
  void Apply(float t) override;
};

// Euler angles in degrees, interpolated component by component.
class TweenRotation : public Tweener {
 public:
  Vector3 from;
  Vector3 to;

 protected:
  void Apply(float t) override;
};

// The alpha of the widget on its object, or of its panel when it has no widget.
class TweenAlpha : public Tweener {
 public:
  float from = 1.0f;
  float to = 1.0f;

 protected:
  void Apply(float t) override;
};

// The colour of the widget on its object.
class TweenColor : public Tweener {
 public:
  Color from = Color::white();
  Color to = Color::white();

 protected:
  void Apply(float t) override;
};

// Plays every tween on `target` (its own object when null), and beneath it with
// `includeChildren`; with `resetOnPlay` each starts again from its beginning.
class PlayTween : public Behaviour {
 public:
  Ref<GameObject> target;
  bool includeChildren = true;
  bool resetOnPlay = true;

  void Play(bool forward);
};

}  // namespace engine
