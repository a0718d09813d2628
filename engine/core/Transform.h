#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space : int { World, Self };

// Position, rotation and scale of a game object, relative to its parent.
class Transform final : public Component {
 public:
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
  }
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    Touch();
  }
  // Read back in [0, 360) (see Quaternion::eulerAngles).
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) {
    localRotation_ = Quaternion::Euler(e);
    Touch();
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
  }
  // The world scale (exact without rotated, non-uniformly scaled parents).
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  void SetForward(Vector3 v) { SetRotation(Quaternion::LookRotation(v)); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  void SetRight(Vector3 v) { SetRotation(Quaternion::FromToRotation(Vector3::right(), v)); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetUp(Vector3 v) { SetRotation(Quaternion::FromToRotation(Vector3::up(), v)); }

  // Self moves along the object's own axes.
  void Translate(Vector3 v, Space relativeTo = Space::Self);
  void Translate(float x, float y, float z, Space relativeTo = Space::Self) {
    Translate({x, y, z}, relativeTo);
  }
  void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
  void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate({x, y, z}, relativeTo); }
  void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float angle);
  // Turns forward towards the target; nothing when the target is at the position.
  void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());

  // Local -> world: points take position, rotation and scale; directions only rotation;
  // vectors rotation and scale. The inverse forms undo them.
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const;
  Vector3 InverseTransformVector(Vector3 v) const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world pose; otherwise the local values are kept.
  // A parent inside this object's own hierarchy is refused with a logged error.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  bool IsChildOf(const Transform* ancestor) const;
  int childCount() const { return static_cast<int>(children_.size()); }
  // Null (and a logged error) outside 0..childCount-1.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Direct child by name, or a path of names "a/b/c"; inactive children are found too.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Every change of a transform's local values or parent takes a stamp from one rising
  // counter, so what was worked out from world poses at stamp S (see currentStamp) still
  // holds while UnchangedSince(S): no transform from this one to the root changed after it.
  static uint64_t currentStamp() { return stampCounter_; }
  bool UnchangedSince(uint64_t stamp) const {
    for (const Transform* t = this; t; t = t->parent_) {
      if (t->stamp_ > stamp) return false;
    }
    return true;
  }
  // Rises whenever any transform changes its parent.
  static uint64_t hierarchyStamp() { return hierarchyStamp_; }

 private:
  friend class GameObject;
  friend class detail::World;
  Transform() = default;
  void Touch() { stamp_ = ++stampCounter_; }
  void ParentChanged() {
    Touch();
    ++hierarchyStamp_;
  }

  static inline uint64_t stampCounter_ = 0;
  static inline uint64_t hierarchyStamp_ = 0;
  uint64_t stamp_ = ++stampCounter_;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
