#pragma once

#include <gtest/gtest.h>

#include "combat/Joystick.h"
#include "combat/PlaneMoveController.h"
#include "combat/groundtrigger.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "foundation/GlobalInf.h"

namespace flighttest {

constexpr float kFrame = 1.0f / 60.0f;

// The settings and battle state a flight depends on, as a fresh battle on a 1280 x 720 screen
// with the default loadout starts them (other tests in the process may have changed them).
inline void ResetFlightSettings() {
  GlobalInf::loading_over = true;
  GlobalInf::gameover = false;
  GlobalInf::gamefirst = false;
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::isinverty = false;
  GlobalInf::PlaneCtrlType = PLANECTRLTYPE::BUTTON;
  GlobalInf::centerpoint = engine::Vector3::zero();
  GlobalInf::flyrange = 8000;
  GlobalInf::CurPlayerAtt = PlayerAtt{};
  engine::Screen::width = 1280;
  engine::Screen::height = 720;
  GlobalInf::InitScreen();
}

// A fresh engine with a flight pivot tuned take-off 100, cruise cap 150, top 200,
// acceleration 30 per second (0.5 per frame), pitch 100, turn 60, bank 100 degrees per second.
class FlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Init(1);
    Joystick::ResetAxes();
    ResetFlightSettings();
    GlobalInf::hasInit = true;
    GlobalInf::currentQuality = Quality::Medium;
    engine::GameObject* go = engine::GameObject::Create("PlanePivot");
    go->SetActive(false);
    pivot = go->AddComponent<PlaneMoveController>();
    pivot->bodypoint = engine::GameObject::Create("bodypoint", go->transform())->transform();
    go->SetActive(true);
    pivot->initinfo(ctl_att{100, 150, 200, 30, 100, 60, 100});
    Frames(1);  // Start has taken the pose
  }
  void TearDown() override { engine::Engine::Shutdown(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::RunFrame(kFrame);
  }
  // The pivot at a pose; `airfield` as the sensor would report it.
  void Place(engine::Vector3 pos, float speed, bool airfield) {
    pivot->transform()->SetPosition(pos);
    pivot->speed = speed;
    groundtrigger::triggered = airfield;
  }

  PlaneMoveController* pivot = nullptr;
};

}  // namespace flighttest
