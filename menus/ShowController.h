#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

class ShowTime;
class ShowtimePoint;

// The main menu's plane showcase: the fighter chosen in the carousel flies a loop over the show
// island while the showcase camera rides on it. `instance` is set only while it is shown.
class ShowController : public engine::Behaviour {
 public:
  static inline ShowController* instance = nullptr;
  // Everything of the showcase is drawn on this layer, by its own camera only.
  static constexpr int kLayer = 10;

  engine::Ref<engine::Transform> campointTra;
  engine::Ref<ShowtimePoint> pointshow;
  std::vector<const engine::Template*> planeshow;
  engine::Ref<ShowTime> curshowtime;
  int curpoint = 0;
  engine::Ref<engine::GameObject> preobj;
  engine::Ref<engine::GameObject> curobj;
  engine::Ref<engine::GameObject> islandobj;

  void OnDestroy() override;

  void enable();
  void disable();
  // Flies fighter pindex; the plane it replaces keeps flying for 0.8 s.
  void showplane(int pindex);

  // The showcase, hidden, with its camera turned by dragging `rotatearea`; also the menu's sky
  // and sun.
  static ShowController* Build(engine::GameObject* rotatearea);
  // The show plane and show island templates.
  static void RegisterTemplates();
};
