/*
 * Keeps each clip beside its playback state and writes sampled curve values onto the object and
 * its descendants. Play picks the clip and shows its pose at once, then Step moves the time on and
 * samples again until an end is reached. Both go through SampleAt. Awake enters the component in
 * the UI registry's animation list and OnDestroy takes it out.
 */
#include "engine/ui/Animation.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UIRegistry.h"
#include "engine/ui/Widget.h"

namespace engine {

void Animation::AddClip(AnimationClip clip) {
  Entry e{std::move(clip), {}};
  // A negative length would give std::clamp an upper bound below its lower one, which it does not
  // allow.
  e.clip.length = std::max(e.clip.length, 0.0f);
  e.state.name = e.clip.name;
  e.state.length = e.clip.length;
  // A clip of the same name is replaced in its slot, so the first clip stays first, but its state
  // starts afresh: time 0, speed 1, not playing. Adding a new name can move the entries, which
  // invalidates pointers got earlier from GetClip or operator[].
  if (Entry* old = Find(e.clip.name)) {
    *old = std::move(e);
  } else {
    clips_.push_back(std::move(e));
  }
}

Animation::Entry* Animation::Find(std::string_view name) {
  const auto it =
      std::find_if(clips_.begin(), clips_.end(), [&](const Entry& e) { return e.clip.name == name; });
  return it == clips_.end() ? nullptr : &*it;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
  const auto it =
      std::find_if(clips_.begin(), clips_.end(), [&](const Entry& e) { return e.clip.name == name; });
  return it == clips_.end() ? nullptr : &it->clip;
}

AnimationState* Animation::operator[](std::string_view name) {
  if (Entry* e = Find(name)) return &e->state;
  Debug::LogError("Animation on \"" + gameObject()->name + "\" has no clip \"" + std::string(name) + "\"");
  return nullptr;
}

bool Animation::Play() {
  if (clips_.empty()) {
    Debug::LogError("Animation on \"" + gameObject()->name + "\" has no clips");
    return false;
  }
  return Play(clips_.front().clip.name);
}

bool Animation::Play(std::string_view name) {
  Entry* e = Find(name);
  if (!e) {
    Debug::LogError("Animation on \"" + gameObject()->name + "\" has no clip \"" + std::string(name) + "\"");
    return false;
  }
  // The other playing clips are rewound as they stop. The chosen clip keeps its time, so calling
  // Play on one that is already running carries on instead of restarting.
  for (Entry& other : clips_) {
    if (&other != e && other.state.playing) {
      other.state.playing = false;
      other.state.time = 0.0f;
    }
  }
  e->state.playing = true;
  e->state.length = e->clip.length;
  // Only the sampled time is clamped here; the state's own time is clamped in Step.
  SampleAt(*e, std::clamp(e->state.time, 0.0f, e->clip.length));
  return true;
}

// The animated properties keep the values last written; only the states are reset.
void Animation::Stop() {
  for (Entry& e : clips_) {
    e.state.playing = false;
    e.state.time = 0.0f;
  }
}

void Animation::Stop(std::string_view name) {
  if (Entry* e = Find(name)) {
    e->state.playing = false;
    e->state.time = 0.0f;
  }
}

bool Animation::isPlaying() const {
  return std::any_of(clips_.begin(), clips_.end(), [](const Entry& e) { return e.state.playing; });
}

bool Animation::IsPlaying(std::string_view name) const {
  return std::any_of(clips_.begin(), clips_.end(),
                     [&](const Entry& e) { return e.clip.name == name && e.state.playing; });
}

void Animation::Awake() {
  detail::UIRegistry::Get().animations.push_back(this);
}

void Animation::OnEnable() {
  if (playAutomatically && !clips_.empty()) {
    // Only the time is reset, so a speed set earlier still applies.
    clips_.front().state.time = 0.0f;
    Play(clips_.front().clip.name);
  }
}

void Animation::OnDestroy() {
  detail::UIRegistry::Remove(detail::UIRegistry::Get().animations, this);
}

void Animation::Step(float deltaTime, float unscaledDeltaTime) {
  if (!isActiveAndEnabled()) return;
  const float dt = ignoreTimeScale ? unscaledDeltaTime : deltaTime;
  for (size_t i = 0; i < clips_.size(); ++i) {
    Entry& e = clips_[i];
    AnimationState& s = e.state;
    if (!s.playing) continue;
    s.time += s.speed * dt;
    // The ends are tested before the clamp. With length 1, speed 1, time 0.95 and a step of 0.1,
    // the time reaches 1.05, counts as the end and is sampled at exactly 1. At speed 0 neither
    // test holds, so the clip keeps playing and holds its pose.
    const bool atEnd = s.speed > 0.0f && s.time >= e.clip.length;
    const bool atStart = s.speed < 0.0f && s.time <= 0.0f;
    s.time = std::clamp(s.time, 0.0f, e.clip.length);
    SampleAt(e, s.time);
    if (atEnd || atStart) {
      s.playing = false;
      s.time = 0.0f;
    }
  }
}

void Animation::SampleAt(const Entry& e, float time) {
  for (const AnimationTrack& track : e.clip.tracks) {
    // The path is looked up at each sample, and a track whose object is not found is skipped
    // without stopping the others.
    Transform* t = track.path.empty() ? transform() : transform()->Find(track.path);
    if (!t) continue;
    const Vector3 v(track.x.Evaluate(time), track.y.Evaluate(time), track.z.Evaluate(time));
    switch (track.property) {
      case AnimatedProperty::LocalPosition:
        t->SetLocalPosition(v);
        break;
      case AnimatedProperty::LocalScale:
        t->SetLocalScale(v);
        break;
      case AnimatedProperty::LocalEulerAngles:
        t->SetLocalEulerAngles(v);
        break;
      case AnimatedProperty::Alpha:
        // When an object has both, the widget takes the alpha and the panel is left alone.
        if (Widget* w = t->GetComponent<Widget>()) {
          w->SetAlpha(v.x);
        } else if (Panel* p = t->GetComponent<Panel>()) {
          p->alpha = v.x;
        }
        break;
      case AnimatedProperty::Color:
        if (Widget* w = t->GetComponent<Widget>()) w->color = {v.x, v.y, v.z, track.w.Evaluate(time)};
        break;
    }
  }
}

}  // namespace engine
