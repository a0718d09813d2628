/*
 * Leaves a trail of shrinking or growing, colour-changing dots behind a moving source. Play()
 * starts it, Update() ages the live dots and drops new ones along the way travelled, and Drop()
 * reuses dots from a pool limited by maxParticles. last_ and sinceDrop_ record where and how long
 * ago the last drop was made.
 */
#include "menus/EffectTrail.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Sprite.h"

using engine::GameObject;

void EffectTrail::Play() {
  playing_ = true;
  sinceDrop_ = 0.0f;
  if (source) {
    last_ = source->position();
    Drop(last_);
  }
}

void EffectTrail::Stop() {
  // Only new drops end here; Update() still ages the dots already out until they expire. Clear()
  // removes them at once.
  playing_ = false;
}

void EffectTrail::Clear() {
  for (Dot& dot : dots_) {
    dot.live = false;
    if (dot.sprite) dot.sprite->gameObject()->SetActive(false);
  }
}

int EffectTrail::particleCount() const {
  return static_cast<int>(std::count_if(dots_.begin(), dots_.end(), [](const Dot& d) { return d.live; }));
}

void EffectTrail::Update() {
  const float dt = engine::Time::deltaTime;
  for (Dot& dot : dots_) {
    if (!dot.live) continue;
    dot.age += dt;
    if (dot.age >= lifetime) {
      dot.live = false;
      if (dot.sprite) dot.sprite->gameObject()->SetActive(false);
      continue;
    }
    Draw(dot);
  }
  if (!playing_ || !source) return;
  // Dots every `spacing` units of the way moved since the last one, a few at most a frame.
  const engine::Vector3 now = source->position();
  const float way = engine::Vector3::Distance(last_, now);
  sinceDrop_ += dt;
  if (way >= spacing) {
    // With spacing 10 and a move of 35, three dots are spread evenly, the last one at the current
    // position. A long jump is capped at eight dots, which then lie further apart than spacing.
    const int count = std::min(8, static_cast<int>(way / spacing));
    for (int i = 1; i <= count; ++i)
      Drop(engine::Vector3::Lerp(last_, now, static_cast<float>(i) / static_cast<float>(count)));
    last_ = now;
    // A source that moves less than spacing still gets a dot each time interval has passed.
    sinceDrop_ = 0.0f;
  } else if (sinceDrop_ >= interval) {
    Drop(now);
    last_ = now;
    sinceDrop_ = 0.0f;
  }
}

void EffectTrail::Drop(engine::Vector3 at) {
  // The free dot, else the oldest one.
  Dot* pick = nullptr;
  for (Dot& dot : dots_) {
    if (!dot.live && dot.sprite) {
      pick = &dot;
      break;
    }
  }
  // The pool grows only when no dot is free and the limit isn't reached; after that the dot with
  // the greatest age is taken over.
  if (!pick && static_cast<int>(dots_.size()) < maxParticles) {
    GameObject* go = GameObject::Create("trail", transform());
    auto* sprite = go->AddComponent<engine::Sprite>();
    sprite->spriteName = "circle";
    dots_.push_back({sprite, 0.0f, false});
    pick = &dots_.back();
  }
  if (!pick) {
    pick = &*std::max_element(dots_.begin(), dots_.end(),
                              [](const Dot& a, const Dot& b) { return a.age < b.age; });
  }
  if (!pick->sprite) return;
  pick->live = true;
  pick->age = 0.0f;
  GameObject* go = pick->sprite->gameObject();
  go->transform()->SetPosition(at);
  go->SetActive(true);
  // Drawn at once, so a reused dot doesn't appear with the size and colour it had at the end of
  // its last life.
  Draw(*pick);
}

void EffectTrail::Draw(Dot& dot) const {
  if (!dot.sprite) return;
  // A lifetime of zero goes straight to the end look and avoids dividing by zero.
  const float t = lifetime > 0.0f ? engine::Mathf::Clamp01(dot.age / lifetime) : 1.0f;
  const float size = engine::Mathf::Lerp(startSize, endSize, t);
  dot.sprite->SetDimensions(size, size);
  dot.sprite->color = engine::Color::Lerp(startColor, endColor, t);
}
