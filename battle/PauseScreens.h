#pragma once

#include "engine/core/Transform.h"

class GameUIController;

// The battle's five pause screens, built hidden under the screens' root and handed to the switcher.
namespace PauseScreens {

void Build(engine::Transform* uiroot, GameUIController* ui);

}  // namespace PauseScreens
