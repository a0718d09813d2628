/*
 * Builds the widgets shared by the result screens from a few primitives: Group, Picture and Text
 * each create a child object, place it in its parent's local space and size it, and the larger
 * builders combine them. Root comes first, because the others need its transform as their parent.
 * PopClip and PlayPop are a pair: the first adds the animation that the second plays by name.
 */
#include "battle/ResultLayout.h"

#include "battle/ResultExpBar.h"
#include "engine/ui/Panel.h"
#include "menus/Blueprint_item.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

GameObject* ResultLayout::Root(const char* name, Transform* parent, int depth, float shade) {
  GameObject* root = GameObject::Create(name, parent);
  root->AddComponent<engine::Panel>()->depth = depth;
  // The shade is 4000 units wide and high against a screen height of 480, so it covers wide
  // screens too. With shade at 0 no sprite is made.
  if (shade > 0.0f)
    Picture("shade", root->transform(), "white", Vector3::zero(), 4000.0f, 4000.0f)->color =
        Color(0.03f, 0.06f, 0.11f, shade);
  // The root is hidden before the caller adds its widgets, so a half-built screen never shows; the
  // screen's own code activates it later.
  root->SetActive(false);
  return root;
}

engine::Widget* ResultLayout::Group(const char* name, Transform* parent, Vector3 pos, float w, float h) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(pos);
  auto* widget = go->AddComponent<engine::Widget>();
  widget->SetDimensions(w, h);
  return widget;
}

engine::Sprite* ResultLayout::Picture(const char* name, Transform* parent, const std::string& sprite,
                                      Vector3 pos, float w, float h) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(pos);
  auto* s = go->AddComponent<engine::Sprite>();
  s->spriteName = sprite;
  s->SetDimensions(w, h);
  return s;
}

engine::Label* ResultLayout::Text(const char* name, Transform* parent, Vector3 pos, float w, float size,
                                  const std::string& text, Color color) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(pos);
  auto* label = go->AddComponent<engine::Label>();
  label->fontSize = size;
  label->alignment = engine::TextAlignment::Center;
  label->color = color;
  label->text = text;
  // The height follows the font size, so a label of size 20 is 28 high.
  label->SetDimensions(w, size * 1.4f);
  return label;
}

engine::EventListener* ResultLayout::Button(const char* name, Transform* parent, Vector3 pos, float w,
                                            float h, const std::string& caption, const char* sprite) {
  engine::Sprite* face = Picture(name, parent, sprite, pos, w, h);
  // The caption is a child of the face and moves and hides with it. Its size follows the height: a
  // button 50 high gets size 21.
  Text("caption", face->transform(), Vector3::zero(), w, h * 0.42f, caption, Color(0.1f, 0.1f, 0.08f, 1.0f));
  // The listener sits on the face's own object, so the sprite is the area that takes the tap.
  return engine::EventListener::Get(face->gameObject());
}

engine::Animation* ResultLayout::PopClip(GameObject* go) {
  auto* anim = go->AddComponent<engine::Animation>();
  engine::AnimationClip clip;
  clip.name = "PopWinAnimation";
  clip.length = popLength;
  engine::AnimationTrack track;
  track.property = engine::AnimatedProperty::LocalScale;
  // All three axes share one curve, which keeps the object's proportions while it grows.
  for (engine::AnimationCurve* c : {&track.x, &track.y, &track.z})
    *c = engine::AnimationCurve::Linear(0.0f, 0.1f, popLength, 1.0f);
  clip.tracks.push_back(track);
  anim->AddClip(clip);
  return anim;
}

engine::Label* ResultLayout::RewardBox(const char* name, Transform* parent, Vector3 pos,
                                       const std::string& icon, GameObject** box) {
  // The frame is the parent of both icon and label. ResultUIChallenge::CentreBoxes goes from the
  // label up to its parent to move the whole box, so the label must stay a direct child.
  engine::Sprite* frame = Picture(name, parent, "JS_jiangLi_Z", pos, 54.0f, 54.0f);
  Picture("icon", frame->transform(), icon, Vector3::zero(), 36.0f, 36.0f);
  if (box) *box = frame->gameObject();
  return Text("amount", frame->transform(), Vector3(0.0f, -40.0f, 0.0f), 90.0f, 18.0f);
}

Piece_item* ResultLayout::PieceBox(const char* name, Transform* parent, Vector3 pos) {
  Piece_item* item = Piece_item::Build(name, parent, pos, 54.0f, false);
  // Picture and label take the measures used in RewardBox, so a piece box lines up with the other
  // rewards in a row.
  item->pieceflag->SetDimensions(36.0f, 36.0f);
  item->piecenumlabel = Text("amount", item->transform(), Vector3(0.0f, -40.0f, 0.0f), 90.0f, 18.0f, "1");
  return item;
}

ResultExpBar* ResultLayout::ExpBar(Transform* parent, Vector3 pos) {
  GameObject* go = GameObject::Create("expbar", parent);
  go->transform()->SetLocalPosition(pos);
  auto* bar = go->AddComponent<ResultExpBar>();
  Picture("back", go->transform(), "bar_bg", Vector3::zero(), 300.0f, 16.0f);
  // The fill has the same place and size as the background; the bar's length comes from its
  // fillAmount, not from its width.
  bar->expslider = Picture("fill", go->transform(), "bar_fill_yellow", Vector3::zero(), 300.0f, 16.0f);
  bar->exp_label = Text("exp", go->transform(), Vector3(0.0f, 20.0f, 0.0f), 300.0f, 16.0f);
  // The badge names hold just a number until ResultExpBar::expshow puts in the full sprite names.
  bar->currankflag = Picture("currank", go->transform(), "1.", Vector3(-180.0f, 0.0f, 0.0f), 40.0f, 44.0f);
  bar->nextrankflag = Picture("nextrank", go->transform(), "2.", Vector3(180.0f, 0.0f, 0.0f), 40.0f, 44.0f);
  return bar;
}

engine::Widget* ResultLayout::Cover(Transform* parent) {
  engine::Widget* cover = Group("cover", parent, Vector3::zero(), 4000.0f, 4000.0f);
  cover->depth = 50;
  // No handler is attached: the listener is there so that the cover takes the taps instead of the
  // buttons beneath it.
  engine::EventListener::Get(cover->gameObject());
  return cover;
}

float ResultLayout::PlayPop(engine::Animation* anim, bool forward) {
  // Without an animation the normal length is still returned, so a caller that waits for the pop
  // keeps its timing.
  if (!anim) return popLength;
  float length = popLength;
  if (engine::AnimationState* s = (*anim)["PopWinAnimation"]) {
    length = s->length;
    // A backward run has to start at the end, since a negative speed from time 0 would have
    // nothing left to play.
    s->time = forward ? 0.0f : length;
    s->speed = forward ? 1.0f : -1.0f;
  }
  anim->Play("PopWinAnimation");
  return length;
}
