/*
 * Forwards a component's queries to its game object and its enabled switch to the World. The
 * accessors dereference gameObject_, which is still null during construction, so constructors must
 * not call them.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

// Members not listed take their defaults, so a copy begins unattached, not awoken and not started.
Component::Component(const Component& o)
    : Object(o), executionOrder_(o.executionOrder_), enabledValue_(o.enabledValue_) {}

Transform* Component::transform() const {
  return gameObject_->transform();
}

const std::string& Component::name() const {
  return gameObject_->name;
}

const std::string& Component::tag() const {
  return gameObject_->tag;
}

bool Component::CompareTag(std::string_view t) const {
  return gameObject_->tag == t;
}

void Component::SetEnabledValue(bool value) {
  detail::World::Get().SetEnabled(this, value);
}

}  // namespace engine
