#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh at its object's transform with a material, while enabled on an active object.
class MeshRenderer final : public Behaviour {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh_, MaterialRef material_)
      : mesh(std::move(mesh_)), sharedMaterial(std::move(material_)) {}
  // Copies (Instantiate) share the mesh and the material.
  MeshRenderer(const MeshRenderer& o) : Behaviour(o), mesh(o.mesh), sharedMaterial(o.sharedMaterial) {}

  std::shared_ptr<const Mesh> mesh;
  // Shared with other renderers; assigning another swaps this renderer's look.
  MaterialRef sharedMaterial;

  // This renderer's own material: a copy of the shared one made on first use, so that
  // changes to it touch no other renderer.
  Material* material();

  // Enabled renderers on active objects, in the order they were enabled.
  static const std::vector<MeshRenderer*>& all();

  void OnEnable() override;
  void OnDisable() override;
  ~MeshRenderer() override;

 private:
  bool ownsMaterial_ = false;
};

}  // namespace engine
