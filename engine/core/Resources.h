#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

// An object template: a builder that creates a hierarchy with its components and settings
// and returns its root.
class Template {
 public:
  using Builder = std::function<GameObject*()>;
  Template(std::string path, Builder builder) : path_(std::move(path)), builder_(std::move(builder)) {}
  const std::string& path() const { return path_; }

 private:
  friend class Resources;
  std::string path_;
  Builder builder_;
};

// Templates by path ("Planes/F22_AI").
class Resources {
 public:
  // Registers (or replaces) a template. An empty builder is a logged error.
  static void Register(std::string path, Template::Builder builder);
  // Null (and a logged error naming the path) for an unknown path.
  static const Template* Load(std::string_view path);
  // Nothing is cached beyond the registry: there is nothing to release.
  static void UnloadUnusedAssets() {}

  // Builds a template's hierarchy; its components wake once it is complete.
  static GameObject* Build(const Template& t);
};

// A new copy of the template; the root is named after the template's root + "(Clone)".
// A null template is a logged error and gives null.
GameObject* Instantiate(const Template* original, Transform* parent = nullptr);
GameObject* Instantiate(const Template* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace engine
