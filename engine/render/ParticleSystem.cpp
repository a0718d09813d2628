/*
 * Simulates particles on the CPU. Update ages and moves the living ones, drops the expired, then
 * turns elapsed time and bursts into a fractional debt that Emit pays off one whole particle at a
 * time. Play only arms a cycle, so nothing appears before the next Update, and after Stop the
 * remaining particles keep moving until they expire.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/EnabledList.h"

namespace engine {
// Runtime state keeps its member defaults: a copy is not playing and starts from the default
// random seed.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Behaviour(o),
      duration(o.duration),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      endSize(o.endSize),
      startColor(o.startColor),
      endColor(o.endColor),
      emissionRate(o.emissionRate),
      burstCount(o.burstCount),
      coneAngle(o.coneAngle),
      gravity(o.gravity),
      maxParticles(o.maxParticles),
      additive(o.additive) {}

ParticleSystem::~ParticleSystem() {
  EnabledList<ParticleSystem>::Remove(this);
}

const std::vector<ParticleSystem*>& ParticleSystem::all() {
  return EnabledList<ParticleSystem>::all();
}

void ParticleSystem::OnEnable() {
  EnabledList<ParticleSystem>::Add(this);
  if (playOnAwake) {
    Clear();
    Play();
  }
}

void ParticleSystem::OnDisable() {
  EnabledList<ParticleSystem>::Remove(this);
}

void ParticleSystem::Play() {
  // Room for as many particles as the settings keep alive at once, so a played-again
  // system reuses its storage.
  const float life = std::max(0.001f, startLifetime);
  const float burst = static_cast<float>(std::max(0, burstCount));
  const float rate = std::max(0.0f, emissionRate) + (loop ? burst / std::max(duration, 1e-3f) : 0.0f);
  // With the default settings this is 0 + 10 + 1 = 11 particles.
  const float peak =
      std::min(static_cast<float>(std::max(0, maxParticles)), burst + std::ceil(rate * life) + 1.0f);
  particles_.reserve(static_cast<std::size_t>(peak));
  playing_ = true;
  cycleTime_ = 0.0f;
  burstPending_ = true;  // settings made after Play still count for the first burst
}

void ParticleSystem::Stop() {
  playing_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

float ParticleSystem::Random01() {
  // xorshift32
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  const Transform* t = transform();
  // Stopping at 89 degrees keeps the tangent finite and positive.
  const float spread = std::tan(std::clamp(coneAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
  // The square root spreads directions evenly over the cone's cross-section; without it they would
  // crowd round the axis.
  const float a = Random01() * 2.0f * Mathf::PI, r = std::sqrt(Random01()) * spread;
  const Vector3 local = Vector3(std::cos(a) * r, std::sin(a) * r, 1.0f).normalized();
  Particle p;
  p.position = t->position();
  p.velocity = t->TransformDirection(local) * startSpeed;
  p.lifetime = std::max(0.001f, startLifetime);
  p.rotation = Random01() * 360.0f;
  particles_.push_back(p);
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before emission, so their places count as free against maxParticles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  if (burstPending_) {
    emitDebt_ += static_cast<float>(std::max(0, burstCount));
    burstPending_ = false;
  }
  cycleTime_ += dt;
  // The fraction carries over: 10 a second for 0.25 s adds 2.5, which emits two and leaves 0.5.
  emitDebt_ += std::max(0.0f, emissionRate) * dt;
  while (emitDebt_ >= 1.0f) {
    Emit();
    // Paid even when Emit refuses at maxParticles, so a full system builds up no backlog.
    emitDebt_ -= 1.0f;
  }
  if (cycleTime_ >= duration) {
    if (loop) {
      // Subtracting keeps the overshoot, so cycles do not drift: 1.02 s into a 1 s cycle continues
      // at 0.02.
      cycleTime_ -= std::max(duration, 1e-3f);
      burstPending_ = true;
    } else {
      playing_ = false;
    }
  }
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return startSize + (endSize - startSize) * std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  return Color::Lerp(startColor, endColor, p.age / p.lifetime);
}

}  // namespace engine
