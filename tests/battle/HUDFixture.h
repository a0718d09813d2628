/*
 * Builds the battle HUD on a running engine and hands tests its controller, weapon counters and
 * radar, which they then drive frame by frame with a step length of their own choice.
 */
#pragma once

#include <gtest/gtest.h>

#include "battle/BattleHUD.h"
#include "battle/UIController.h"
#include "battle/UIweaponCDcon.h"
#include "battle/minimapcontroller.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "foundation/GlobalInf.h"

namespace hudtest {

// A fresh engine on a 1280 x 720 screen with the battle HUD built and started.
class HUDTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Init(1);
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    GlobalInf::InitScreen();
    GlobalInf::PlaneCtrlType = PLANECTRLTYPE::BUTTON;
    hud = BattleHUD::Build();
    ammo = hud->weaponUIcon;
    radar = minimapcontroller::instance;
    // One frame lets the new components start before a test reads them.
    Frames(1, 1.0f / 60.0f);
  }
  void TearDown() override {
    // Screen size and control type are globals that outlive the engine, so they are put back for
    // the next test.
    engine::Engine::Shutdown();
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    GlobalInf::InitScreen();
    GlobalInf::PlaneCtrlType = PLANECTRLTYPE::BUTTON;
  }
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine::Engine::RunFrame(dt);
  }

  UIController* hud = nullptr;
  UIweaponCDcon* ammo = nullptr;
  minimapcontroller* radar = nullptr;
};

}  // namespace hudtest
