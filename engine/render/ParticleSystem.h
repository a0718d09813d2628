#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// Billboard particles thrown out of a cone along the object's forward axis. It plays
// when its object becomes active (playOnAwake), emits for `duration` seconds (over and
// over when looping) and its particles live out their lifetime after Stop. Scaled time;
// its own seeded random numbers, so runs repeat exactly.
class ParticleSystem final : public Behaviour {
 public:
  float duration = 1.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 1.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  float endSize = 1.0f;
  Color startColor = Color::white();
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float emissionRate = 10.0f;  // per second
  int burstCount = 0;          // at the start of each cycle
  float coneAngle = 25.0f;     // degrees off the forward axis
  float gravity = 0.0f;        // units per second squared, downward
  int maxParticles = 500;
  bool additive = false;  // adds its light (fire, sparks) instead of covering

  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float rotation = 0.0f;
  };

  ParticleSystem() = default;
  // Copies take the settings, not the particles.
  ParticleSystem(const ParticleSystem& o);
  ~ParticleSystem() override;

  // Starts emitting from the beginning of a cycle (the particles there stay).
  void Play();
  // Stops emitting; the particles live on.
  void Stop();
  // Removes every particle.
  void Clear();
  bool isPlaying() const { return playing_; }
  // Neither emitting nor showing a particle.
  bool isStopped() const { return !playing_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  float SizeOf(const Particle& p) const;
  Color ColorOf(const Particle& p) const;

  static const std::vector<ParticleSystem*>& all();
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Emit();
  float Random01();

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;
  bool burstPending_ = false;
  uint32_t random_ = 0x2545F491u;
};

}  // namespace engine
