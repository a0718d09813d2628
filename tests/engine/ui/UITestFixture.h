#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

namespace engine::testing {

// A fresh engine with a UI root on a 960 x 480 screen (one pixel per UI unit, the UI
// origin at pixel (480, 240)); the UI update runs in the frame loop.
class UITest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    Engine::Init(1);
    // In case the engine's module list does not register it; a second registration is ignored.
    Engine::AddHook(Engine::Hook::UiAnimate, &UI::Update);
    savedWidth_ = Screen::width;
    savedHeight_ = Screen::height;
    Screen::width = 960;
    Screen::height = 480;
    root = GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
  }
  void TearDown() override {
    Engine::Shutdown();
    Input::Reset();
    Screen::width = savedWidth_;
    Screen::height = savedHeight_;
  }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) Engine::RunFrame(kFrame);
  }
  // A finger event at a point in UI units, delivered at the next frame.
  static void Finger(int id, TouchPhase phase, Vector2 ui) {
    Input::PushTouch(id, phase, UIRoot::UIToScreen(ui));
  }
  // A whole tap: down in one frame, up in the next.
  void Tap(Vector2 ui, int id = 0) {
    Finger(id, TouchPhase::Began, ui);
    Frames();
    Finger(id, TouchPhase::Ended, ui);
    Frames();
  }

  // A widget of the given size at a position under `parent` (the root when null).
  GameObject* MakeWidget(const std::string& name, Vector2 pos, Vector2 size = {100, 100}, int depth = 0,
                         GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, (parent ? parent : root)->transform());
    go->transform()->SetLocalPosition({pos.x, pos.y, 0});
    Widget* w = go->AddComponent<Widget>();
    w->SetDimensions(size.x, size.y);
    w->depth = depth;
    return go;
  }
  GameObject* MakeButton(const std::string& name, Vector2 pos, Vector2 size = {100, 100}, int depth = 0,
                         GameObject* parent = nullptr) {
    GameObject* go = MakeWidget(name, pos, size, depth, parent);
    go->AddComponent<EventListener>();
    return go;
  }
  static GameObject* HitAt(Vector2 ui) { return UI::HitTest(UIRoot::UIToScreen(ui)); }

  GameObject* root = nullptr;

 private:
  int savedWidth_ = 0;
  int savedHeight_ = 0;
};

}  // namespace engine::testing
