#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<MeshRenderer*>& Enabled() {
  static std::vector<MeshRenderer*> renderers;
  return renderers;
}

}  // namespace

Material* MeshRenderer::material() {
  if (!ownsMaterial_) {
    sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material());
    ownsMaterial_ = true;
  }
  return sharedMaterial.get();
}

const std::vector<MeshRenderer*>& MeshRenderer::all() {
  return Enabled();
}

void MeshRenderer::OnEnable() {
  Enabled().push_back(this);
}

void MeshRenderer::OnDisable() {
  std::erase(Enabled(), this);
}

MeshRenderer::~MeshRenderer() {
  std::erase(Enabled(), this);
}

}  // namespace engine
