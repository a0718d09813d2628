#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/DrawList.h"

namespace engine {
class EventListener;
class Label;
class Sprite;
}  // namespace engine

// The widgets the battle's pop-up screens are made of (UI units, local to the parent).
namespace ScreenWidgets {

engine::Label* Text(engine::Transform* parent, const char* name, engine::Vector3 pos, float width, float size,
                    const std::string& text = "", engine::Color color = engine::Color::white(),
                    engine::TextAlignment alignment = engine::TextAlignment::Center);
engine::Sprite* Picture(engine::Transform* parent, const char* name, const char* sprite, engine::Vector3 pos,
                        float width, float height);
// A button face with its caption; its listener takes the clicks.
engine::EventListener* Button(engine::Transform* parent, const char* name, const char* caption,
                              engine::Vector3 pos, float width = 200.0f, float height = 56.0f);

}  // namespace ScreenWidgets
