/*
 * Works out world poses by walking up the parent chain on each request; only the local position,
 * rotation and scale are stored. World setters convert their argument through the parent into
 * local values and then take a new stamp, which ends the validity of results worked out from the
 * older pose. Reparenting also brings the child lists, the scene handles and, through World, the
 * active state into line.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A zero divisor gives 0 instead of infinity or NaN, so a point taken back through a flattened
// axis stays finite.
float SafeDivide(float a, float b) {
  return b != 0.0f ? a / b : 0.0f;
}

Vector3 SafeDivide(Vector3 a, Vector3 b) {
  return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}

// Turns by q about the transform's own axes or the world's.
void Turn(Transform& t, Quaternion q, Space relativeTo) {
  // The right-hand factor acts first: t * q turns in the object's own axes, q * t in the world's.
  if (relativeTo == Space::Self) {
    t.SetLocalRotation(t.localRotation() * q);
  } else {
    t.SetRotation(q * t.rotation());
  }
}

}  // namespace

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Touch();
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
  // Solves parent * local = q for local; normalizing keeps rounding errors from growing over many
  // turns.
  localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
  Touch();
}

Vector3 Transform::lossyScale() const {
  // Multiplies axis by axis and leaves rotation out: under a parent scaled (2,1,1), a child turned
  // 90 degrees about z reports (2,1,1), though its own y axis is the stretched one.
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(Vector3 v, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(v) : v));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
  Turn(*this, Quaternion::Euler(eulers), relativeTo);
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
  Turn(*this, Quaternion::AngleAxis(angle, axis), relativeTo);
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  const Quaternion q = Quaternion::AngleAxis(angle, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  const Vector3 dir = target - position();
  // The length is squared, so this stops at distances under 1e-6, where no usable direction is
  // left.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  // Scale, then rotation, then offset, one level at a time up to the root: with scale 2, offset
  // (1,0,0) and no rotation, (3,0,0) becomes (7,0,0).
  const Vector3 r = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
  return parent_ ? parent_->TransformPoint(r) : r;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  // The parent levels are undone first, then this level's steps in reverse: (7 - 1) / 2 gives 3
  // back.
  const Vector3 q = parent_ ? parent_->InverseTransformPoint(p) : p;
  return SafeDivide(Quaternion::Inverse(localRotation_) * (q - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(Vector3 v) const {
  const Vector3 r = localRotation_ * Vector3::Scale(localScale_, v);
  return parent_ ? parent_->TransformVector(r) : r;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
  const Vector3 q = parent_ ? parent_->InverseTransformVector(v) : v;
  return SafeDivide(Quaternion::Inverse(localRotation_) * q, localScale_);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Debug::LogError("SetParent: \"" + parent->name() + "\" is inside the hierarchy of \"" + name() + "\"");
    return;
  }
  // Read before the links change, since all three are worked out through the old parent.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  ParentChanged();
  if (parent) parent->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // A world scale of 2 under a parent of world scale 4 leaves a local scale of 0.5.
    localScale_ = parent ? SafeDivide(worldScale, parent->lossyScale()) : worldScale;
    Touch();
  }
  detail::World& world = detail::World::Get();
  // The subtree takes over the scene of its new parent; an object moved to the top keeps the scene
  // it had.
  if (parent) {
    const int scene = parent->gameObject()->sceneHandle_;
    // Depth first without a work list: reparenting (pooled effects) allocates nothing.
    auto setScene = [&world, scene](auto& self, Transform* t) -> void {
      world.SetScene(t->gameObject(), scene);
      for (Transform* child : t->children_) self(self, child);
    };
    setScene(setScene, this);
  }
  // Comes last, because the enable and disable calls it makes may read the new parent, pose or
  // scene. A root counts as being under an active parent.
  world.Propagate(gameObject(), parent ? parent->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("GetChild: index " + std::to_string(index) + " is out of range for \"" + name() + "\"");
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject()->name != head) continue;
    if (slash == std::string_view::npos) return child;
    // A failed search below one child goes on with the next of the same name, so "a/b" also finds
    // a b under the second a.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  // The index counts places after this removal: in a, b, c, moving a to 1 gives b, a, c. No stamp
  // is taken, as pose and parent stay the same.
  std::erase(s, this);
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  // One past the last place once this child is taken out; the clamp in SetSiblingIndex brings it
  // back.
  SetSiblingIndex(parent_ ? parent_->childCount() : 0);
}

}  // namespace engine
