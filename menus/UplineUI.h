#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

// The currency top bar: coins, diamonds and energy (current / cap), the energy regeneration of
// one point per `onetime` seconds while the menu is open with its catch-up from the stored
// anchor, and the buttons to the exchange panel and the hangar.
class UplineUI : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> uiobj;
  engine::Ref<engine::Label> moneylabel;
  engine::Ref<engine::Label> diamondlabel;
  engine::Ref<engine::Label> energylabel;
  engine::Ref<engine::Label> timelabel;
  int64_t energystarttime = 0;
  bool calenergyflag = false;
  int onetime = 300;
  int64_t curtime = 0;
  int intersec = 0;
  int caltime = 0;
  float temptime = 0.0f;
  bool islostfocus = false;

  void Update() override;
  void OnApplicationFocus(bool focus) override;

  void enable();
  void disable();
  // Reads the stored values, draws them and catches up the energy gained while away.
  void init_ui_info();
  // Draws the stored values; the countdown runs only while energy is below the cap.
  void infoUpdate(bool late);

  void OnClickmoneyBtn(engine::GameObject* clicked);
  void OnClickdiamondBtn(engine::GameObject* clicked);
  void OnClickenergyBtn(engine::GameObject* clicked);
  void OnClickhomeBtn(engine::GameObject* clicked);

  // The bar, hidden, under parent.
  static UplineUI* Build(engine::Transform* parent);

 private:
  void CatchUp();
  void show_info();
};
