#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRoot.h"

namespace menutest {

// A finger's tap on the object as a player makes it: down on the object's centre in one frame,
// up in the next. Fails the test when something else would take the tap there.
inline void Tap(engine::GameObject* go) {
  ASSERT_NE(go, nullptr);
  const engine::Vector3 p = go->transform()->position();
  const engine::Vector2 pixels = engine::UIRoot::UIToScreen({p.x, p.y});
  ASSERT_EQ(engine::UI::HitTest(pixels), go) << go->name << " is covered or not shown";
  engine::Input::PushTouch(0, engine::TouchPhase::Began, pixels);
  engine::Engine::RunFrame(1.0f / 60.0f);
  engine::Input::PushTouch(0, engine::TouchPhase::Ended, pixels);
  engine::Engine::RunFrame(1.0f / 60.0f);
}

// A tap on an empty spot of the screen (pixels from the bottom-left).
inline void TapAt(engine::Vector2 pixels) {
  engine::Input::PushTouch(0, engine::TouchPhase::Began, pixels);
  engine::Engine::RunFrame(1.0f / 60.0f);
  engine::Input::PushTouch(0, engine::TouchPhase::Ended, pixels);
  engine::Engine::RunFrame(1.0f / 60.0f);
}

}  // namespace menutest
