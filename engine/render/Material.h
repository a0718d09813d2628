#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// How a surface is drawn: a flat colour lit by the sun (vertex colours times `color`).
// Materials are shared between renderers; swapping a renderer's material swaps its look.
// A sky material gives the zenith (`color`) and horizon colours of the sky dome.
class Material {
 public:
  explicit Material(std::string name_ = "Material", Color color_ = Color::white())
      : name(std::move(name_)), color(color_) {}

  std::string name;
  Color color;
  Color horizonColor = Color::white();
  // Scrolls the stripe pattern of `stripes` materials (speed lines, foam, wakes).
  Vector2 mainTextureOffset;
  bool stripes = false;
  bool transparent = false;  // also when color.a < 1
  bool lit = true;
  // Adds its light to what lies behind (fire, flashes, tracers) instead of covering it.
  bool additive = false;
  // A soft round spot over the mesh's 0..1 texture square (clouds, shadows).
  bool soft = false;
  // Sea surface: moving waves, sun glints and horizon haze at shader level 300 and up.
  bool water = false;
  // Thin things (tracers) are widened to stay at least this many pixels across.
  float minPixelWidth = 0.0f;
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef MakeMaterial(std::string name, Color color) {
  return std::make_shared<Material>(std::move(name), color);
}

}  // namespace engine
