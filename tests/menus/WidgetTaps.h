#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIRoot.h"

namespace widgettaps {

// A finger on the widget's object for a frame of frameTime, then off for another.
inline void Tap(engine::GameObject* widget, int finger, float frameTime) {
  ASSERT_NE(widget, nullptr);
  const engine::Vector3 p = widget->transform()->position();
  const engine::Vector2 at = engine::UIRoot::UIToScreen({p.x, p.y});
  engine::Input::PushTouch(finger, engine::TouchPhase::Began, at);
  engine::Engine::RunFrame(frameTime);
  engine::Input::PushTouch(finger, engine::TouchPhase::Ended, at);
  engine::Engine::RunFrame(frameTime);
}

// The recorded calls of a kind on the source.
inline int Calls(const engine::AudioRecorder& recorder, engine::AudioCallKind kind,
                 const engine::AudioSource* source) {
  const std::string name = source->gameObject()->name;
  int n = 0;
  for (const auto& call : recorder.calls())
    if (call.kind == kind && call.object == name) ++n;
  return n;
}

}  // namespace widgettaps
