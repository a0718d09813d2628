/*
 * Keeps templates in a registry by path and builds object hierarchies from them. Load finds a
 * template, Build runs its builder, and both Instantiate overloads go through Create, which
 * builds, renames, parents and places the new root. Failures are logged and passed on as null.
 */
#include "engine/core/Resources.h"

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The transparent comparator lets Load search with a string_view without making a string. Each
// template sits behind its own pointer.
std::map<std::string, std::unique_ptr<Template>, std::less<>>& Registry() {
  static std::map<std::string, std::unique_ptr<Template>, std::less<>> registry;
  return registry;
}

GameObject* Create(const Template* t, Transform* parent, const Vector3* position,
                   const Quaternion* rotation) {
  if (!t) {
    Debug::LogError("Instantiate: the template is null");
    return nullptr;
  }
  // Opened before the scope inside Build and closed after it, so naming, parenting and placing
  // still belong to the construction.
  detail::ConstructionScope scope;
  GameObject* root = Resources::Build(*t);
  if (!root) return nullptr;
  root->name += "(Clone)";
  // The parent is set before position and rotation, so these are applied to a root that already
  // has its place in the hierarchy.
  if (parent) root->transform()->SetParent(parent, false);
  if (position) root->transform()->SetPosition(*position);
  if (rotation) root->transform()->SetRotation(*rotation);
  return root;
}

}  // namespace

void Resources::Register(std::string path, Template::Builder builder) {
  if (!builder) {
    Debug::LogError("Resources: the template \"" + path + "\" has no builder");
    return;
  }
  auto& registry = Registry();
  if (auto it = registry.find(path); it != registry.end()) {
    // Only the builder is swapped, so template pointers handed out by Load stay valid and build
    // the new version from now on.
    it->second->builder_ = std::move(builder);
  } else {
    // The template copies the path first; only then may the path be moved into the key.
    auto t = std::make_unique<Template>(path, std::move(builder));
    registry.emplace(std::move(path), std::move(t));
  }
}

const Template* Resources::Load(std::string_view path) {
  auto& registry = Registry();
  if (auto it = registry.find(path); it != registry.end()) return it->second.get();
  Debug::LogError("Resources.Load: no template at \"" + std::string(path) + "\"");
  return nullptr;
}

GameObject* Resources::Build(const Template& t) {
  detail::ConstructionScope scope;
  GameObject* root = t.builder_();
  if (!root) Debug::LogError("Resources: the template \"" + t.path_ + "\" built no object");
  return root;
}

GameObject* Instantiate(const Template* original, Transform* parent) {
  return Create(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Template* original, Vector3 position, Quaternion rotation, Transform* parent) {
  return Create(original, parent, &position, &rotation);
}

}  // namespace engine
