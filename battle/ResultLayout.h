#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Animation.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

class Piece_item;
class ResultExpBar;

// Builders of the result screens' and pop-ups' widgets (HUD space: 480 units high, origin at
// the screen centre).
class ResultLayout {
 public:
  // A hidden screen root on its own panel at `depth`, with a dark shade over the battle when
  // `shade` is above 0.
  static engine::GameObject* Root(const char* name, engine::Transform* parent, int depth, float shade);
  static engine::Widget* Group(const char* name, engine::Transform* parent, engine::Vector3 pos, float w,
                               float h);
  static engine::Sprite* Picture(const char* name, engine::Transform* parent, const std::string& sprite,
                                 engine::Vector3 pos, float w, float h);
  static engine::Label* Text(const char* name, engine::Transform* parent, engine::Vector3 pos, float w,
                             float size, const std::string& text = {},
                             engine::Color color = engine::Color::white());
  // A sprite button with a caption.
  static engine::EventListener* Button(const char* name, engine::Transform* parent, engine::Vector3 pos,
                                       float w, float h, const std::string& caption,
                                       const char* sprite = "JS_anNiu");
  // A reward box: a frame with an icon and its amount label below; returns the label.
  static engine::Label* RewardBox(const char* name, engine::Transform* parent, engine::Vector3 pos,
                                  const std::string& icon, engine::GameObject** box = nullptr);
  // A reward box holding a piece icon (a tap opens the piece pop-up) with its count below.
  static Piece_item* PieceBox(const char* name, engine::Transform* parent, engine::Vector3 pos);
  // The experience bar with its rank badges at `pos` under `parent`.
  static ResultExpBar* ExpBar(engine::Transform* parent, engine::Vector3 pos);
  // The screen's cover over its buttons: it takes every tap while its alpha is 1.
  static engine::Widget* Cover(engine::Transform* parent);
  // The pop-in clip "PopWinAnimation" (scale 0.1 to 1) on `go`.
  static engine::Animation* PopClip(engine::GameObject* go);
  // Plays "PopWinAnimation" forward from its start or backward from its end; returns its length.
  static float PlayPop(engine::Animation* anim, bool forward);
  // The pop-in clip's length.
  static constexpr float popLength = 0.25f;
};
