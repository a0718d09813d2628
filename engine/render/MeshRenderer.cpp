/*
 * Lists renderers while they are enabled and gives one its own material on first request.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/EnabledList.h"

namespace engine {

Material* MeshRenderer::material() {
  if (!ownsMaterial_) {
    // The clone takes the place of sharedMaterial; a renderer with none starts from a default
    // Material.
    sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material());
    ownsMaterial_ = true;
  }
  return sharedMaterial.get();
}

const std::vector<MeshRenderer*>& MeshRenderer::all() {
  return EnabledList<MeshRenderer>::all();
}

void MeshRenderer::OnEnable() {
  EnabledList<MeshRenderer>::Add(this);
}

void MeshRenderer::OnDisable() {
  EnabledList<MeshRenderer>::Remove(this);
}

MeshRenderer::~MeshRenderer() {
  EnabledList<MeshRenderer>::Remove(this);
}

}  // namespace engine
