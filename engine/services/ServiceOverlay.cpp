/*
 * Builds overlays from engine UI objects: a root with its own panel, then coloured quads and
 * centred labels under it. Modal and Box share these helpers and return the root, which the caller
 * owns in the sense that nothing here destroys it, not even a button press. Message later finds a
 * label by walking the object names given at creation, so those names are part of the contract.
 */
#include "engine/services/ServiceOverlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"

namespace engine {
namespace {

// A plain square large enough to stretch with sharp edges.
const char* PlainSprite() {
  static constexpr const char* kName = "service_quad";
  SpriteAtlas& atlas = SpriteAtlas::Default();
  // The sprite is added on first use and found by name afterwards.
  if (!atlas.Has(kName))
    atlas.Add(kName, 32, 32, [](Canvas& c) { c.Clear({255, 255, 255, 255}); }, {15, 15, 15, 15});
  return kName;
}

Sprite* Quad(GameObject* parent, std::string_view name, Vector2 position, Vector2 size, Color color,
             int depth) {
  GameObject* go = GameObject::Create(std::string(name), parent->transform());
  go->transform()->SetLocalPosition({position.x, position.y, 0.0f});
  auto* sprite = go->AddComponent<Sprite>();
  sprite->spriteName = PlainSprite();
  sprite->SetDimensions(size.x, size.y);
  sprite->color = color;
  sprite->depth = depth;
  return sprite;
}

Label* Text(GameObject* parent, std::string_view name, std::string_view text, Vector2 position, float width,
            float fontSize, int depth) {
  GameObject* go = GameObject::Create(std::string(name), parent->transform());
  go->transform()->SetLocalPosition({position.x, position.y, 0.0f});
  auto* label = go->AddComponent<Label>();
  label->text = std::string(text);
  label->fontSize = fontSize;
  label->alignment = TextAlignment::Center;
  // Four font sizes high, so a 22-unit message gets a box of 88 units.
  label->SetDimensions(width, fontSize * 4.0f);
  label->color = Color(0.95f, 0.95f, 0.95f, 1.0f);
  label->depth = depth;
  return label;
}

GameObject* Root(std::string_view name, int depth) {
  GameObject* root = GameObject::Create(std::string(name));
  root->AddComponent<UIRoot>();
  root->AddComponent<Panel>()->depth = depth;
  Object::DontDestroyOnLoad(root);
  return root;
}

}  // namespace

Vector2 ServiceOverlay::ScreenSize() {
  const UIRect r = UIRoot::screen().rect();
  return {r.xMax - r.xMin, r.yMax - r.yMin};
}

// Widget depths rise from back to front inside the panel: backdrop 0, box 1, texts 2, buttons 3,
// captions 4. A larger depthOffset puts one modal above another.
GameObject* ServiceOverlay::Modal(std::string_view name, std::string_view title, std::string_view message,
                                  Vector2 boxSize, std::vector<Button> buttons, int depthOffset) {
  GameObject* root = Root(name, kDepth + depthOffset);
  const Vector2 screen = ScreenSize();
  // The backdrop takes every tap that misses the buttons.
  Sprite* backdrop = Quad(root, "backdrop", {0, 0}, screen, Color(0.0f, 0.0f, 0.0f, 0.75f), 0);
  EventListener::Get(backdrop->gameObject())->onClick.Set([](GameObject*) {});
  GameObject* box = Quad(root, "box", {0, 0}, boxSize, Color(0.16f, 0.18f, 0.22f, 1.0f), 1)->gameObject();
  // The title's centre is 40 units below the box's top edge: a box 200 high puts it at y = 60.
  Text(box, "title", title, {0.0f, boxSize.y * 0.5f - 40.0f}, boxSize.x - 40.0f, 28.0f, 2);
  Text(box, "message", message, {0.0f, 0.0f}, boxSize.x - 40.0f, 22.0f, 2);
  for (Button& b : buttons) {
    // Two characters need 2 * 16 + 36 = 68 and are raised to 70; six need 132. The size is in
    // bytes, so a caption with multi-byte UTF-8 characters gets a wider button.
    const float width = std::max(70.0f, static_cast<float>(b.caption.size()) * 16.0f + 36.0f);
    Sprite* button = Quad(box, b.name, b.position, {width, 50.0f}, Color(0.85f, 0.85f, 0.85f, 1.0f), 3);
    Label* caption = Text(button->gameObject(), "caption", b.caption, {0, 0}, width, 24.0f, 4);
    caption->color = Color(0.1f, 0.1f, 0.1f, 1.0f);
    // The callback is moved into the handler, which outlives the by-value button list; an empty
    // one makes the button do nothing.
    EventListener::Get(button->gameObject())->onClick.Set([fn = std::move(b.onClick)](GameObject*) {
      if (fn) fn();
    });
  }
  return root;
}

GameObject* ServiceOverlay::Box(std::string_view name, std::string_view text, Vector2 centre, Vector2 size) {
  // One level below a modal with no offset, so a dialog covers this box.
  GameObject* root = Root(name, kDepth - 1);
  GameObject* box = Quad(root, "box", centre, size, Color(0.22f, 0.24f, 0.3f, 0.95f), 0)->gameObject();
  Text(box, "message", text, {0, 0}, size.x - 10.0f, 18.0f, 1);
  return root;
}

// Looks only at "message" directly under a "box" directly under the root, so it works for overlays
// of Modal and Box alike. Gives null for a null overlay or when no such object exists.
Label* ServiceOverlay::Message(GameObject* overlay) {
  if (!overlay) return nullptr;
  for (Transform* t : overlay->transform()->children())
    if (t->gameObject()->name == "box")
      for (Transform* c : t->children())
        if (c->gameObject()->name == "message") return c->gameObject()->GetComponent<Label>();
  return nullptr;
}

}  // namespace engine
