/*
 * Counts the overlay up while it is active and hands the battle over to the HUD at 100. enable
 * must activate the object before it starts the light's routine; Update then advances the static
 * count, which outlives the object, and calls disable, where the loading state is popped before
 * another one is pushed.
 */
#include "battle/GameLoad.h"

#include <string>

#include "battle/GameUIController.h"
#include "battle/gamebackctl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"

void GameLoad::enable() {
  // An index outside the list falls back to entry 0.
  const int tip = tipsindex >= 0 && tipsindex < static_cast<int>(GlobalInf::tips.size()) ? tipsindex : 0;
  if (tipslabel) tipslabel->text = "Tips:" + GlobalInf::tips[tip];
  gameObject()->SetActive(true);
  StartCoroutine("lightmove", lightmove());
}

void GameLoad::Update() {
  curprogress += 1;
  if (curprogress >= 100) curprogress = 100;
  if (percentlabel) percentlabel->text = std::to_string(curprogress) + "%";
  if (slidersp) slidersp->fillAmount = static_cast<float>(curprogress) / 100.0f;
  if (curprogress == 100) {
    GlobalInf::loading_over = true;
    disable();
    // Used up: a battle started without the transition scene counts from 0 again.
    curprogress = 0;
  }
}

void GameLoad::disable() {
  if (gamebackctl::instance) gamebackctl::instance->BackGameUIstate();
  gameObject()->SetActive(false);
  if (AudioController* audio = AudioController::instance) {
    audio->play(AudioType::Game_BG, 0.0f);
    audio->play(AudioType::Engine, 0.0f);
  }
  // Comes after the pop above, so in a first game the inter state isn't the one popped.
  if (GameUIController* ui = GameUIController::instance) {
    if (GlobalInf::gamefirst) ui->enable_inter();
    ui->showmainui();
  }
}

engine::Routine GameLoad::lightmove() {
  co_await engine::NextFrame{};
  float waited = 0.0f;
  while (waited < 0.5f) {
    waited += engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  // Scaled from a width of 800: at 1200 the -300 becomes -450.
  startx *= GlobalInf::screenRatioWidth / 800.0f;
  if (lighttra) lighttra->SetLocalPosition({startx, 30.0f, 0.0f});
  if (lightsp) lightsp->enabled = true;
}
