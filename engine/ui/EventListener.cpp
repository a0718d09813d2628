/*
 * Gives callers one listener per object, added on first request, and ties it to the object's entry
 * in the UI registry from Awake until OnDestroy.
 */
#include "engine/ui/EventListener.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

EventListener* EventListener::Get(GameObject* go) {
  if (!go) return nullptr;
  if (EventListener* l = go->GetComponent<EventListener>()) return l;
  return go->AddComponent<EventListener>();
}

void EventListener::Awake() {
  detail::UIRegistry::Get().Attach(gameObject(), &detail::UINode::listener, this);
}

void EventListener::OnDestroy() {
  detail::UIRegistry::Get().Detach(gameObject(), &detail::UINode::listener, this);
}

}  // namespace engine
