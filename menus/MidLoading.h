#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AsyncOperation;
class Label;
class Sprite;
}  // namespace engine

// The transition scene: loads the scene `loadlevel` in the background behind a bar that moves
// at most one percent per frame, never past the load, and a random tip, and hands its percent and
// tip to the next scene's loading overlay.
class MidLoading : public engine::Behaviour {
 public:
  // The scene to load: 0 menu, 2 battle; between loads it names the current scene.
  static inline int loadlevel = 0;

  std::shared_ptr<engine::AsyncOperation> async;
  int progress = 0;
  int toprogress = 0;
  engine::Ref<engine::Label> percentlabel;
  engine::Ref<engine::Sprite> slidersp;
  engine::Ref<engine::Label> tipslabel;
  int tipsindex = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The transition scene's contents.
  static void BuildScene();
};
