/*
 * Creates labels, pictures and buttons as new objects under a parent, placed in its local space.
 * Each function returns the component rather than the GameObject, so the caller can go on setting
 * it. Button combines the other two, with a Picture as face and a Text as its child, so the
 * caption follows the face.
 */
#include "battle/ScreenWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

using engine::GameObject;

namespace ScreenWidgets {

engine::Label* Text(engine::Transform* parent, const char* name, engine::Vector3 pos, float width, float size,
                    const std::string& text, engine::Color color, engine::TextAlignment alignment) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(pos);
  auto* label = go->AddComponent<engine::Label>();
  // The box is taller than the font: size 20 gives a height of 28.
  label->SetDimensions(width, size * 1.4f);
  label->fontSize = size;
  label->alignment = alignment;
  label->text = text;
  label->color = color;
  return label;
}

engine::Sprite* Picture(engine::Transform* parent, const char* name, const char* sprite, engine::Vector3 pos,
                        float width, float height) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(pos);
  auto* picture = go->AddComponent<engine::Sprite>();
  picture->spriteName = sprite;
  picture->SetDimensions(width, height);
  return picture;
}

engine::EventListener* Button(engine::Transform* parent, const char* name, const char* caption,
                              engine::Vector3 pos, float width, float height) {
  GameObject* go = Picture(parent, name, "button", pos, width, height)->gameObject();
  // The caption scales with the button: the default height of 56 gives a font size of 25.2.
  Text(go->transform(), "caption", engine::Vector3::zero(), width, height * 0.45f, caption,
       engine::Color(0.15f, 0.1f, 0.05f, 1.0f));
  return engine::EventListener::Get(go);
}

}  // namespace ScreenWidgets
