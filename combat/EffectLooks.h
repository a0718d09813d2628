#pragma once

namespace engine {
class GameObject;
class TrailRenderer;
}  // namespace engine

// How the battle's effects and projectiles look: fire, smoke, sparks, debris and spray built
// from particle emitters, bright tracers, missile exhausts and trails, and the speed lines.
namespace EffectLooks {

// The effect of the EFFECTTYPE value: an object carrying its Effectobj and one child per
// emitter (they play when the effect is shown).
engine::GameObject* Effect(int kind);

// Draws a tracer on the bullet object: additive, at least a few pixels wide at any range.
void Tracer(engine::GameObject* bullet, bool player);

// Draws the missile's body and exhaust and gives it its smoke trail (returned, disabled).
engine::TrailRenderer* Missile(engine::GameObject* missile, bool player);

// Streaks around the battle camera's view edge, scrolled by speedline.
engine::GameObject* SpeedLines();

}  // namespace EffectLooks
