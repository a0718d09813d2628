#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "foundation/RewardRecords.h"

namespace engine {
class EventListener;
class GameObject;
class Label;
class Sprite;
class Transform;
}  // namespace engine

// A piece icon of the menu panels and the battle's result screens: the piece's picture in its
// frame with an optional count; a tap opens the piece pop-up of the scene it is in.
class Piece_item : public engine::Behaviour {
 public:
  engine::Ref<engine::EventListener> itembtn;
  PieceData curpiecedata;
  engine::Ref<engine::Sprite> pieceflag;
  engine::Ref<engine::Label> piecenumlabel;
  // The frame; the sprite on the item's own object when empty.
  engine::Ref<engine::Sprite> piecekuang;

  void Start() override;
  // Shows piece pd with count num.
  void enable(const PieceData& pd, int num);
  void OnClickitembtn(engine::GameObject* btn);

  // An icon of size x size under parent at pos: the frame on the item's object, the picture
  // inside it and, with `count`, the count label below it.
  static Piece_item* Build(const std::string& name, engine::Transform* parent, engine::Vector3 pos,
                           float size, bool count);
};
