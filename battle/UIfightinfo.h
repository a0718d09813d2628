#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

// One scoreboard row of a pause or result screen.
struct UIfightinfo {
  engine::Ref<engine::Label> name;
  engine::Ref<engine::Label> kill;
  engine::Ref<engine::Label> death;
  engine::Ref<engine::Label> build;
  engine::Ref<engine::Sprite> bg;
};
