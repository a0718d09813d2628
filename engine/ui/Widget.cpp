/*
 * Puts widgets and panels into the UI registry when they wake, takes them out when they are
 * destroyed, and turns sprites, textures and labels into draw items. Each Draw writes just its own
 * part of the item. A label also hands over its parsed lines, which it keeps between calls. The
 * registry entries made in Awake are what finalAlpha reads on its way up the transform tree.
 */
#include "engine/ui/Widget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

float Widget::finalAlpha() const {
  float a = color.a;
  const detail::UIRegistry& r = detail::UIRegistry::Get();
  // The walk starts at the widget's own object, so a panel there counts too. A widget of alpha 0.5
  // under a panel of alpha 0.8 gives 0.4.
  for (const Transform* t = transform(); t; t = t->parent()) {
    const detail::UINode* n = r.Find(t->gameObject());
    if (!n) continue;
    // This widget's own alpha is already in a, so it must not be multiplied in twice.
    if (n->widget && n->widget != this) a *= n->widget->color.a;
    if (n->panel) a *= n->panel->alpha;
    // Tested last, so a widget or panel on the root's object still counts, while nothing above the
    // root does.
    if (n->root) break;
  }
  return a;
}

void Widget::Awake() {
  detail::UIRegistry::Get().Attach(gameObject(), &detail::UINode::widget, static_cast<Widget*>(this));
}

void Widget::OnDestroy() {
  detail::UIRegistry::Get().Detach(gameObject(), &detail::UINode::widget, static_cast<Widget*>(this));
}

bool Sprite::Draw(UIDrawItem& item) const {
  item.kind = UIDrawItem::Kind::Sprite;
  item.name = spriteName;
  item.fillDirection = fillDirection;
  item.fillAmount = fillAmount;
  item.fillInvert = invert;
  return true;
}

bool Texture::Draw(UIDrawItem& item) const {
  item.kind = UIDrawItem::Kind::Texture;
  item.name = textureName;
  return true;
}

// Parses again only when the text or the red, green or blue of the colour has changed. The key
// colour has alpha 1, so fading a label costs no new parse.
const std::vector<TextLine>& Label::lines() const {
  const Color base(color.r, color.g, color.b, 1.0f);
  if (!parsed_ || parsedText_ != text || !(parsedColor_ == base)) {
    ParseRichText(text, base, lines_);
    parsedText_ = text;
    parsedColor_ = base;
    parsed_ = true;
  }
  return lines_;
}

bool Label::Draw(UIDrawItem& item) const {
  item.kind = UIDrawItem::Kind::Text;
  // The item points into this label's cache: it must not be used after the label is gone, and the
  // next parse changes what it shows.
  item.lines = &lines();
  item.fontSize = fontSize;
  item.alignment = alignment;
  item.verticalPlacement = PivotFraction(pivot).y;
  return true;
}

void Panel::Awake() {
  detail::UIRegistry::Get().Attach(gameObject(), &detail::UINode::panel, this);
}

void Panel::OnDestroy() {
  detail::UIRegistry::Get().Detach(gameObject(), &detail::UINode::panel, this);
}

}  // namespace engine
