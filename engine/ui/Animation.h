#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

enum class AnimatedProperty : int32_t { LocalPosition, LocalScale, LocalEulerAngles, Alpha, Color };

// One property of one object over the clip's time. `path` names the object below the
// animation's object ("" for itself, "frame/title" for a grandchild). Vectors use x, y,
// z; colours x, y, z, w as red, green, blue, alpha; alpha uses x.
struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalScale;
  AnimationCurve x, y, z, w;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds
  std::vector<AnimationTrack> tracks;
};

// The playback state of one clip.
struct AnimationState {
  std::string name;
  float time = 0.0f;   // seconds into the clip
  float speed = 1.0f;  // 1 forward, -1 backward
  float length = 0.0f;
  bool playing = false;
};

// Named clips on an object. Play starts a clip from its state's time at its state's
// speed (set both first to play backward from the end: time = length, speed = -1); it
// runs on scaled time (unscaled with `ignoreTimeScale`) until it reaches its end (or its start when
// backward), leaves the properties there and stops with its time back at 0. With `playAutomatically` the
// first clip plays from its start whenever the object is enabled.
class Animation : public Behaviour {
 public:
  bool playAutomatically = false;
  bool ignoreTimeScale = false;

  void AddClip(AnimationClip clip);
  const AnimationClip* GetClip(std::string_view name) const;
  // The state of a clip; null (and a logged error) when there is no such clip.
  AnimationState* operator[](std::string_view name);

  // The first clip, or the one named; false (logged) when there is none. Other clips stop.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // The UI update advances the playing clip.
  void Step(float deltaTime, float unscaledDeltaTime);

 private:
  struct Entry {
    AnimationClip clip;
    AnimationState state;
  };
  Entry* Find(std::string_view name);
  void SampleAt(const Entry& e, float time);

  std::vector<Entry> clips_;
};

}  // namespace engine
