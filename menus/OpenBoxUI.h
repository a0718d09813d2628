#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animation;
class EventListener;
class GameObject;
class Transform;
class TweenPosition;
class TweenScale;
class Widget;
}  // namespace engine

// The box reveal: the box shakes open, then the drawn rewards fly in one by one; a tap anywhere
// closes it (the rewards are stored before it opens).
class OpenBoxUI : public engine::Behaviour {
 public:
  // Reward items: 0 diamonds, 1 coins, 2 energy, 3 + j piece j.
  static constexpr int kItems = 13;

  engine::Ref<engine::GameObject> uiobj;
  engine::Ref<engine::GameObject> camobj;
  engine::Ref<engine::GameObject> boxobj;
  engine::Ref<engine::GameObject> lightobj;
  engine::Ref<engine::GameObject> lightbobj;
  engine::Ref<engine::GameObject> kuangobj;
  engine::Ref<engine::Widget> GetRewardwi;
  engine::Ref<engine::EventListener> backbgbtn;
  engine::Ref<engine::Widget> backflag;
  // Holds the clip "openbox".
  engine::Ref<engine::Animation> openanima;
  bool animaflag = false;
  std::vector<int> showitemlist;
  std::array<engine::Ref<engine::Widget>, kItems> itemwi;
  std::array<engine::Ref<engine::TweenScale>, kItems> animaitemscales;
  std::array<engine::Ref<engine::TweenPosition>, kItems> animaitempos;
  float timecal = 0.0f;
  float intertimevalue = 0.3f;
  int curindex = 0;
  engine::Vector3 fromscale{3.0f, 3.0f, 3.0f};
  engine::Vector3 toscale{1.0f, 1.0f, 1.0f};
  engine::Vector3 frompos{0.0f, -60.0f, 0.0f};

  void Start() override;
  void Update() override;

  void enable();
  void disable();
  // Hides the reveal without a change of the menu state.
  void SetFalseObj();
  void clearlist();
  void Additem(int itemnum);
  void backbgfun(engine::GameObject* btn);

  // The reveal, hidden, under parent (its own panel above the menu).
  static OpenBoxUI* Build(engine::Transform* parent);

 private:
  engine::Routine timercal();
  engine::GameObject* Root();
};
